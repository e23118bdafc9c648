/*
 * Reads the wiki pages from the "Wiki" section of the main data file. The first line of each text
 * becomes the title, and the remaining lines follow it as the body.
 */
#include "ModInstallerData/controller/descriptions/WikiPage.h"

#include "ModInstallerData/controller/texts/MainDataFile.h"
#include "ModInstallerDataCore/formats/StringExtensions.h"

#include <QRegularExpression>

std::vector<WikiPage> WikiPage::LoadAll()
{
    // "\r\n" comes first, so that it counts as one break and not as two.
    static const QRegularExpression lineBreak("\r\n|\r|\n");
    const MIXElement section = MainDataFile::RequiredConfig("Wiki");
    std::vector<WikiPage> pages;
    for (const MIXElement* element : section.Elements("WikiPage"))
    {
        QStringList lines = MainDataFile::TextOf(*element, "descriptionStringID").split(lineBreak);
        // Splitting yields at least one string even for an empty text, so there is a first line to
        // take.
        WikiPage page{.Id = StringExtensions::ParseInt(element->RequiredAttribute("id")), .Title = lines.takeFirst()};
        page.BbCode = "[mainheader]" + page.Title + "[/mainheader]";
        for (const QString& line : lines)
            page.BbCode += '\n' + line.trimmed();
        pages.push_back(std::move(page));
    }
    return pages;
}
