/*
 * Tests the binary object format from three sides: bytes survive reading and writing, searches
 * find objects in the right order, and damaged files are refused with a fitting message. A small
 * file spelled out in hex pins down the layout, while larger trees are built from objects and
 * serialized. Deserialize, which builds the tree, and VisitObjects, which walks the bytes, are
 * held to the same order and the same errors.
 */
#include "ModInstallerDataCore/formats/BinaryObjectFile.h"

#include "ModInstallerDataCore/formats/MIXDocument.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "tests/support/Printers.h"

#include <random>

namespace
{
const QByteArray Header = QByteArray::fromHex("6E 62 56 4B 02 00 00 00");
// An object is its name hash, the number of fields, the fields, the number of children, the
// children. Here 0x11 has one field, 0x22 with the two bytes 01 02, and one child, 0x33, with
// neither fields nor children.
const QByteArray Small = Header + QByteArray::fromHex("11 00 00 00 01  22 00 00 00 02 01 02  01  33 00 00 00 00 00");

BinaryObjectFile Read(const QByteArray& bytes)
{
    BinaryObjectFile file;
    file.Deserialize(bytes);
    return file;
}

void Grow(BinaryObject& object, std::mt19937& random, int levels)
{
    // Up to five fields share four possible hashes, so an object can hold the same hash twice.
    // They are appended directly to keep such duplicates.
    for (auto fields = random() % 6; fields > 0; --fields)
        object.Fields.push_back(
            {quint32(random() % 4), QByteArray(random() % 8 ? random() % 200 : 17'000, char(random()))});
    // Ends by itself, as level 0 gives no children. From level 2 the tree has 1 + 130 + 1,300 =
    // 1,431 objects.
    for (auto children = levels == 2 ? 130 : levels * 10; children > 0; --children)
        Grow(object.AddChild(random()), random, levels - 1);
}
} // namespace

TEST(BinaryObjectFile, ReadsAndWritesTheSmallFile)
{
    BinaryObjectFile made;
    made.Root.NameHash = 0x11;
    made.Root.SetField(0x22, "\1\2").AddChild(0x33);
    EXPECT_EQ(made.Serialize(), Small);

    MIXDocument exported;
    exported.Root = Read(Small).Root.Export();
    EXPECT_EQ(exported.ToBytes(), "<object hash=\"00000011\">\r\n"
                                  "  <field hash=\"00000022\" type=\"BinHex\">0102</field>\r\n"
                                  "  <object hash=\"00000033\"></object>\r\n"
                                  "</object>");
}

TEST(BinaryObjectFile, ALargeFileRoundTripsByteForByte)
{
    BinaryObjectFile made;
    std::mt19937 random(5);
    Grow(made.Root, random, 2);
    const QByteArray bytes = made.Serialize();
    ASSERT_GT(bytes.size(), 5'000'000);
    EXPECT_TRUE(Read(bytes).Serialize() == bytes);
}

TEST(BinaryObjectFile, SearchesDepthFirstBelowAnObject)
{
    BinaryObjectFile made;
    made.Root.SetField(1, "root");
    made.Root.AddChild(7).AddChild(7).SetField(1, "deep");
    made.Root.AddChild(7).SetField(1, "late");
    const QByteArray bytes = made.Serialize();
    BinaryObject root = Read(bytes).Root;
    // Added after reading, so it has no place in the file. The expected results below leave it
    // out.
    root.AddChild(7);

    BinaryObject& first = *root.Children[0];
    EXPECT_THAT(root.GetDescendantChild(7),
                testing::ElementsAre(&first, first.Children[0].get(), root.Children[1].get()));
    // The root's own field does not count, and "deep" comes before "late" because a child's
    // children precede its siblings.
    EXPECT_EQ(root.GetDescendantFieldValue(1), "deep");
    EXPECT_EQ(root.GetDescendantField(1, "late"), root.Children[1].get());
    EXPECT_EQ(root.GetDescendantField(1, "root"), nullptr);

    // Walking the file for them hands over the same objects, in the same order, nested ones too.
    std::vector<std::pair<qint64, QByteArray>> visited;
    // The walk makes objects of its own, so they are matched with the tree by position and not by
    // address.
    BinaryObjectFile::VisitObjects(bytes, 7, [&](const BinaryObject& object) {
        visited.emplace_back(object.Position, object.FindField(1) ? *object.FindField(1) : QByteArray());
    });
    EXPECT_THAT(visited, testing::ElementsAre(std::pair(first.Position, QByteArray()),
                                              std::pair(first.Children[0]->Position, QByteArray("deep")),
                                              std::pair(root.Children[1]->Position, QByteArray("late"))));
}

TEST(BinaryObjectFile, RefusesDamagedFiles)
{
    const auto root = [](const char* hex) { return Header + QByteArray::fromHex(QByteArray("11000000") + hex); };
    // The header cases each spoil one part: byte 4 belongs to the version and byte 6 to the flags.
    // The last case nests 200,000 objects, each announcing one child, in only 1.2 MB.
    const std::pair<QByteArray, std::string> cases[] = {
        {"nbVX" + Small.mid(4), "invalid header magic"},
        {QByteArray(Small).replace(4, 1, "\3"), "unsupported file version"},
        {QByteArray(Small).replace(6, 1, "\1"), "unsupported file flags"},
        {Small + 'x', "bytes follow the root object"},
        {root("FFFFFFFF7F 00"), "a count is larger than the file"},
        {root("00 FFFFFFFF7F"), "a count is larger than the file"},
        {root("01 22000000 FFFFFFFFFFFFFF7F 00"), "unexpected end of stream"},
        {root("FFFFFFFFFFFFFFFFFFFFFF 00"), "invalid count"},
        {Header + QByteArray::fromHex("11000000 00 01").repeated(200'000), "objects are nested too deeply"},
    };
    // Asks for the child's hash, yet damage anywhere in the file has to be reported.
    const auto visitAll = [](const QByteArray& bytes) { BinaryObjectFile::VisitObjects(bytes, 0x33, [](auto&) {}); };
    for (const auto& damaged : cases)
    {
        EXPECT_THAT([&] { Read(damaged.first); }, testing::ThrowsMessage<FormatError>(damaged.second));
        EXPECT_THAT([&] { visitAll(damaged.first); }, testing::ThrowsMessage<FormatError>(damaged.second));
    }
    // Small has 27 bytes, so each length from 0 to 26 is tried; a file cut at any point must be
    // refused.
    for (qsizetype length = 0; length < Small.size(); ++length)
    {
        EXPECT_THROW(Read(Small.left(length)), FormatError) << length;
        EXPECT_THROW(visitAll(Small.left(length)), FormatError) << length;
    }
}
