#include "ModInstallerDataCore/formats/ByteReplacement.h"
#include "ModInstallerDataCore/formats/HexText.h"
#include "ModInstallerDataCore/formats/SizeText.h"

#include "ModInstallerDataCore/formats/Hashes.h"
#include "ModInstallerDataCore/formats/StreamHelpers.h"
#include "ModInstallerDataCore/formats/StringExtensions.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "tests/support/Printers.h"

#include <QBuffer>
#include <QLocale>

using namespace ModInstallerDataCore::Helpers;

TEST(Hashes, MatchTheKnownValues)
{
    EXPECT_EQ(FileNameToHash("Graphics/Sky.xml", GameType::KV5), 0x7145E140C8ADD9E9U);
    EXPECT_EQ(FileNameToHash("Graphics/Sky.xml", GameType::KV2), 0x1C663D0DU);
    EXPECT_EQ(FileNameToHash("__UNKNOWN/gfx/7145E140C8ADD9E9.xbt", GameType::KV5), 0x7145E140C8ADD9E9U);
    EXPECT_EQ(CRC32::Hash(u"123456789"), 0xCBF43926U);
    EXPECT_EQ(CRC32::Hash(u""), 0U);
    EXPECT_EQ(CRC32::Hash(u"\u0141"), CRC32::Hash(u"A"));
}

TEST(Helpers, ConvertHexadecimalText)
{
    QLocale::setDefault(QLocale::German);
    const std::pair<QString, QString> floats[] = {{"3DCCCCCD", "0.1"},       {"42C80000", "100"},
                                                  {"80000000", "0"},         {"BEAAAAAB", "-0.3333333"},
                                                  {"4CEB79A3", "123456800"}, {"3727C5AC", "0.00001"}};
    for (const auto& [bits, text] : floats)
        EXPECT_EQ(DecimalFromHexString(bits), text);
    EXPECT_THROW(DecimalFromHexString("7FC00000"), FormatError);

    EXPECT_EQ(ReverseHexString("640000ff"), "FF000064");
    EXPECT_EQ(ReverseHexString("1"), "01000000");
    EXPECT_EQ(ReverseHexString({}), "00000000");
    EXPECT_THROW(ReverseHexString("123456789"), FormatError);

    EXPECT_EQ(FromHexString("4BC3a4F"), "Kä");
    EXPECT_EQ(StringExtensions::StringToByteArray("74 0f\r\nEB"), "\x74\x0F\xEB");
    for (const char* bad : {"7", "7g", "0x74"})
        EXPECT_THROW(StringExtensions::StringToByteArray(bad), FormatError) << bad;
}

TEST(Helpers, SizeSuffixStaysUnderAThousandInTheUsersFormat)
{
    QLocale::setDefault(QLocale::German);
    const std::pair<qint64, QString> sizes[] = {{0, "0,0 bytes"},      {999, "999,0 bytes"}, {1000, "1,0 KB"},
                                                {1'023'990, "1,0 MB"}, {-1536, "-1,5 KB"},   {INT64_MIN, "-8,0 EB"}};
    for (const auto& [count, text] : sizes)
        EXPECT_EQ(SizeSuffix(count, 1), text);
}

TEST(Helpers, ReplaceBytesTakesTheFirstRemainingOccurrenceEachTime)
{
    EXPECT_EQ(ReplaceBytes("ab ab ab", "ab", "xyz", 2), "xyz xyz ab");
    EXPECT_EQ(ReplaceBytes("aabb", "ab", "", 5), "");
}

TEST(StreamHelpers, ReadNoMoreThanTheStreamHolds)
{
    using namespace IO::StreamHelpers;
    QByteArray bytes = QByteArray::fromHex("01020000 c3a400 6869");
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    EXPECT_EQ(ReadValue<quint32>(stream), 0x201U);
    EXPECT_THROW(ReadBytes(stream, qint64(1) << 60), FormatError);
    EXPECT_EQ(ReadStringInternalDynamic(stream), "ä");
    EXPECT_EQ(ReadStringInternalDynamic(stream), "hi");
}
