/*
 * Builds the two parts of a package's page: a strip of HTML tables with captions and pictures, and
 * BBCode with the name, a box of dependencies and the description. Texts that the code puts into
 * markup of its own are mostly escaped first, while the description goes in unchanged so that its
 * tags take effect.
 */
#include "ModInstallerData/controller/descriptions/PackageDescription.h"

#include "ModInstallerData/controller/descriptions/BbCodeProcessor.h"
#include "ModInstallerData/controller/descriptions/DescriptionLook.h"
#include "ModInstallerData/controller/texts/Languages.h"
#include "ModInstallerDataCore/packages/model/Package.h"

namespace
{
/// A table of one row, with `cell` for each text that is not empty; nothing when all are.
QString Strip(const QString& tableTag, const QString& cell, const QStringList& texts)
{
    QString cells;
    for (const QString& text : texts)
    {
        // One call of arg fills every %1 of the cell, so a picture's link and its image get the
        // same path.
        if (!text.isEmpty())
            cells += cell.arg(BbCodeProcessor::Escape(text));
    }
    return cells.isEmpty() ? QString() : tableTag + "<tr>" + cells + "</tr></table>";
}

// The package must have dependencies, as they are dereferenced unchecked; BbCode tests that before
// the call.
QString DependencyBox(const Package& package)
{
    QString items;
    QString linkGroups;
    for (const PackageDependency& dependency : *package.Dependencies)
    {
        // The same filter governs the list and the link, so the link does not select a package
        // whose dependency is hidden.
        if (!dependency.IsAllowedByOption(package))
            continue;
        items += "\n[*][color=::main:color::]" + dependency.Name.value_or(QString()) + "[/color]";
        // The link selects one package of each group, so packages that are all needed get a group each.
        const QChar separator = dependency.Action == DependencyAction::And ? ',' : '*';
        // A file name such as "Sky [HD].k3" must not end the tag.
        if (!dependency.Packages.isEmpty())
            linkGroups += BbCodeProcessor::Escape(dependency.Packages.join(separator)) + ",";
    }

    QString box = "[box][boxheader]" + Languages::GetString(Text::DependenciesHeader) + "[/boxheader][boxdesc]" +
                  Languages::GetString(Text::DependenciesIntro) + "\n";
    // Dependencies may carry a name but no packages. Without any package there is nothing to
    // select, so the link is left out.
    if (!linkGroups.isEmpty())
    {
        // Groups end with a comma and alternatives within a group are joined by "*". An And
        // dependency on a and b, then another kind on c and d, gives "select_deps;a,b,c*d,".
        box += "[url=" + PackageDescription::SelectLinkPrefix + ";" + linkGroups + "]" +
               Languages::GetString(Text::SelectDependenciesLink) + "[/url]";
    }
    return box + "[list]" + items + "[/list][/boxdesc][/box]";
}
} // namespace

namespace PackageDescription
{
QString HeaderStrip(const Package& package, const DescriptionLook& look)
{
    const QString caption = R"(<td style="text-align:center;)" + look.CaptionFont +
                            "font-size:18px;color:" + look.CaptionColor + R"(">%1</td>)";
    const QString picture = R"(<td><a href="[imgpath]%1[/imgpath]" isHeader="1">)"
                            R"(<img src="[imgpath]%1[/imgpath]" style="width:305px;height:172px;" /></a></td>)";
    return Strip("<table width=100%>", caption, {package.Header1, package.Header2, package.Header3}) +
           Strip(R"(<table width=100% style="margin-bottom:10px;text-align:center">)", picture,
                 {package.HeaderPicture1, package.HeaderPicture2, package.HeaderPicture3});
}

QString BbCode(const Package& package)
{
    return "[mainheader]" + BbCodeProcessor::Escape(package.Name) + "[/mainheader]" +
           (package.Dependencies ? DependencyBox(package) : QString()) + package.Description;
}
} // namespace PackageDescription
