/*
 * Checks how the selected values of options decide conditions and replace markers in files and
 * scripts. The tests share the package of WithOptions, which is built anew on each call, so one
 * test may change its copy without affecting another.
 */
#include "ModInstallerDataCore/packages/model/OptionMarkers.h"
#include "ModInstallerDataCore/packages/model/Package.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "tests/support/Printers.h"

namespace
{
/// Option "0" with its second value selected, and option "sky".
Package WithOptions()
{
    Package package;
    package.Options = std::make_shared<std::vector<PackageOption>>(std::vector<PackageOption>{
        {.Values = {"Dim", "Bright"}, .Texts = {{"0.2", "blue"}, {"10", "weiß"}}, .SelectedIndex = 1},
        {.ID = "sky", .Values = {"Clear"}, .Texts = {{"clear"}}}});
    return package;
}

/// "@" stands for the start of every marker.
QByteArray Marked(QByteArray text)
{
    return text.replace('@', "**ModInstallerOption**");
}

TEST(Options, ConditionsTestATextOfTheSelectedValue)
{
    // The selected value has the texts "10" and "weiß". Parts joined by a comma must all hold, so
    // ">9,<11" accepts 10 and ">9,<10" doesn't. Where the text or the option doesn't exist, even a
    // negated condition fails.
    const struct
    {
        const char* Id;
        const char* Conditions;
        int Text;
        bool Holds;
    } cases[] = {{"0", "10", 0, true},      {"0", "0.2", 0, false},    {"0", "!0.2", 0, true},  {"0", "!10", 0, false},
                 {"0", ">9,<11", 0, true},  {"0", ">9,<10", 0, false}, {"0", "weiß", 1, true},  {"0", "<1", 1, false},
                 {"sky", "clear", 0, true}, {"0", "!x", 2, false},     {"gone", "!x", 0, false}};
    for (const auto& row : cases)
        EXPECT_EQ(WithOptions().OptionConditions(row.Id, row.Conditions, row.Text), row.Holds) << row.Conditions;
    EXPECT_TRUE(Package().Applies({.OptionVal = "anything"}));
}

TEST(Options, TheLongestMarkerIsFilledWhateverTheBlocks)
{
    // There is no text 2, so of "@2**" only the plain marker is filled and "2**" stays behind it.
    const OptionMarkers markers(WithOptions());
    const QByteArray file = Marked("@1** *@ @sky**@@2** **ModInstaller @");
    const QByteArray filled = "weiß *10 clear10102** **ModInstaller 10";
    EXPECT_EQ(markers.Fill(file), filled);

    // The block sizes cut the markers at every place, so the stream must hold back a beginning
    // until it is decided.
    for (qsizetype blockSize = 1; blockSize <= file.size(); ++blockSize)
    {
        QByteArray output;
        OptionMarkers::Stream stream(markers, [&](QByteArrayView block) { output.append(block); });
        for (qsizetype start = 0; start < file.size(); start += blockSize)
            stream.Write(file.mid(start, blockSize));
        // The text ends in a marker that could still have grown longer; only now is it certain.
        stream.Finish();
        ASSERT_EQ(output, filled) << blockSize;
    }
}

TEST(Options, AScriptGetsAsciiAndEachMarkerOncePerValue)
{
    // Option "0" has two values, so its plain marker is filled twice and the third stays. "sky"
    // has one value and is filled once.
    EXPECT_EQ(OptionMarkers(WithOptions()).FillScript(Marked("@1** @sky** @ @ @ @sky**")),
              Marked("wei? clear 10 10 @ @sky**"));
}

TEST(Options, AMarkerWithoutATextInTheSelectedValueIsAnError)
{
    // The other value keeps its second text, so "@1**" is still a marker.
    const Package package = WithOptions();
    package.Options->at(0).Texts[1].removeLast();

    EXPECT_EQ(OptionMarkers(package).Fill(Marked("@")), "10");
    EXPECT_THROW(OptionMarkers(package).Fill(Marked("@1**")), FormatError);
}
} // namespace
