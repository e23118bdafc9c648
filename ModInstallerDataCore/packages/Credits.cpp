/*
 * Builds two texts from the same languages and packages: the program's own page as BBCode, and an
 * extra section in the game's credits document. The page groups all named packages by author,
 * while the game's section has a line for each included one. Languages without an author are left
 * out of both.
 */
#include "ModInstallerDataCore/packages/Credits.h"

#include "ModInstallerDataCore/formats/MIXDocument.h"
#include "ModInstallerDataCore/formats/ShownText.h"
#include "ModInstallerDataCore/game/Edition.h"

#include <map>

namespace Credits
{
namespace
{
QString Coloured(const QString& name)
{
    return "[color=::main:color::]" + name + "[/color]";
}

/// Empty without items.
QString Section(const QString& title, const QStringList& items)
{
    if (items.isEmpty())
        return {};
    return "[size=2][b]" + title + "[/b][/size][list]\n[*]" + items.join("\n[*]") + "[/list]";
}

QStringList Translators(const std::vector<LanguageClass>& languages)
{
    QStringList items;
    for (const LanguageClass& language : languages)
    {
        if (!language.Author.isEmpty())
            items << Coloured(language.Author) + " - " + language.NameEN;
    }
    return items;
}

QStringList PackageAuthors(const PackageList& packages)
{
    // The key sorts authors without regard to case, while its second half keeps the spelling to
    // show. "Mole" and "mole" thus stay two items, but next to each other. The packages of one
    // author keep the order of the list.
    std::map<std::pair<QString, QString>, QStringList> namesByAuthor;
    for (const auto& package : packages)
    {
        // Names and authors are texts of packages, and shown as they stand.
        if (package->IsNamed() && !package->Author.isEmpty())
            namesByAuthor[{package->Author.toLower(), ShownText::Escaped(package->Author)}]
                << ShownText::Escaped(package->Name);
    }
    QStringList items;
    for (const auto& [author, names] : namesByAuthor)
        items << Coloured(author.second) + " - " + names.join(", ");
    return items;
}
} // namespace

QString ReturnBBCredits(GameType game, const QString& versionText, const std::vector<LanguageClass>& languages,
                        const PackageList& packages)
{
    const QStringList thanks = {
        "Everyone who makes mods, tests them and reports what goes wrong",
        "The authors of the free software that this program is built on: " +
            Coloured("Qt, QCoro, litehtml, pugixml, libzip, libarchive, unar, LZ4, LZO, zlib, OpenSSL, curl, FFmpeg"),
        "The designers of the free fonts that it is set in"};
    // A section without items yields an empty string, so its title disappears as well.
    return "[b]" + Edition::Of(game).WindowTitle() + "[/b]\nVersion " + Coloured(versionText) + "\n\n" +
           Section("Translators", Translators(languages)) + Section("Package authors", PackageAuthors(packages)) +
           Section("Thanks", thanks);
}

QByteArray WithModsSection(const QByteArray& original, const std::vector<LanguageClass>& languages,
                           const PackageList& packages)
{
    // A game without credits gets a new document with the root "Credits".
    MIXDocument credits =
        original.isEmpty() ? MIXDocument(MIXDeclaration{}, MIXElement("Credits")) : MIXDocument::Load(original);
    // Added without a look for an earlier one, so `original` must be the game's own file and not a
    // result of this function, or the mods would be listed twice.
    MIXElement& section = credits.Root.Add("Section", {}, {{"Name", "Mods"}});
    for (const auto& package : packages)
    {
        // Unlike on the page, a package without an author is listed too, by its name alone.
        if (package->IsNamed() && package->Include)
            section.Add("Line", package->Author.isEmpty() ? package->Name : package->Name + " - " + package->Author);
    }
    for (const LanguageClass& language : languages)
    {
        if (!language.Author.isEmpty())
            section.Add("Line", language.NameEN + " translation - " + language.Author);
    }
    return credits.ToBytes();
}
} // namespace Credits
