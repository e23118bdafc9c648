/*
 * Builds one HTML body from the record of installed packages, split by whether each package's file
 * is still among the loaded ones. Every package becomes a list item with its options nested
 * inside, and each of the two collected strings gets its heading from the same helper. Recorded
 * names and values are escaped on the way in, while the program's own texts are inserted as they
 * are.
 */
#include "ModInstallerData/controller/library/InstalledPage.h"

#include "ModInstallerData/controller/texts/Languages.h"
#include "ModInstallerDataCore/formats/ShownText.h"

#include <QSet>

using Languages::GetString;

namespace
{
/// The record lies in the game's folder, where anyone may have written it.
QString Plain(const QString& recorded)
{
    // Escaping comes last, because a bound applied to escaped text could cut an entity such as
    // "&amp;" in two.
    return ShownText::Bounded(recorded).toHtmlEscaped();
}

QString Item(const InstalledPackage& package)
{
    QString options;
    for (const InstalledOption& option : package.Options)
        options += "<li>" + Plain(option.Name) + ": " + Plain(option.ValueName) + "</li>";
    return "<li>" + Plain(package.Name) + (options.isEmpty() ? "" : "<ul>" + options + "</ul>") + "</li>";
}

QString Section(Text header, const QString& color, const QString& items)
{
    return "<div><span style=\"font-size:20px;color:" + color + ";font-weight:bold\">" + GetString(header) +
           "</span></div><ul>" + items + "</ul><br>";
}
} // namespace

QString InstalledPage(const std::vector<InstalledPackage>& installed, const PackageList& loaded,
                      const QString& mainColor)
{
    QSet<QString> loadedFiles;
    for (const auto& package : loaded)
        loadedFiles.insert(package->LoadData.FileName.toLower());

    QString missing;
    QString present;
    // Both sides are lowered, so a recorded "Mod.k3" still finds a loaded "mod.K3".
    for (const InstalledPackage& package : installed)
        (loadedFiles.contains(package.FileName.toLower()) ? present : missing) += Item(package);
    if (missing.isEmpty())
        missing = "<li>" + GetString(Text::InstalledNoneMissing) + "</li>";

    return R"(<div style="margin-bottom:10px"><span class="header-text" style="font-size:22px;font-weight:bold">)" +
           GetString(Text::InstalledViewHeader) + "</span></div><p>" + GetString(Text::InstalledViewIntro) + "</p><p>" +
           GetString(Text::InstalledViewApplyHint) + "</p>" +
           Section(Text::InstalledMissingHeader, mainColor, missing) +
           Section(Text::InstalledPresentHeader, mainColor, present);
}
