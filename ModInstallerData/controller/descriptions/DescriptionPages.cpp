/*
 * Turns BBCode into a finished page for one edition. The body is made first: placeholders are
 * filled, the BBCode rules run, and the picture markers they leave are replaced by paths of
 * extracted files. The page then wraps that body with the edition's style sheet.
 */
#include "ModInstallerData/controller/descriptions/DescriptionPages.h"

#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/packages/model/PackageLoadData.h"
#include "ModInstallerDataCore/platform/Error.h"

#include <QHash>

namespace
{
QString ColorText(const QColor& color)
{
    // An invalid QColor would otherwise yield a name that looks like a real colour, black.
    if (!color.isValid())
        throw Error("The window's theme lacks one of its colours");
    return color.name(QColor::HexRgb).toUpper();
}

/// Undoes `BbCodeProcessor::Escape`.
QString Unescaped(QString text)
{
    text.replace("&#91;", "[").replace("&#93;", "]").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
    // The ampersand comes last so that nothing is decoded twice: "&amp;lt;" must become "&lt;",
    // not "<".
    return text.replace("&amp;", "&");
}
} // namespace

// Look is declared before the colours and the processor, so it is already bound when they are
// initialised. The edition is kept by reference and must outlive this object.
DescriptionPages::DescriptionPages(const Edition& edition, const ThemeColors& theme, const QString& tempFolder)
    : Look(DescriptionLook::Of(edition.Game)), MainColor(ColorText(theme.Main)), HeaderColor(ColorText(theme.Header)),
      TextColor(ColorText(theme.Text)), edition(edition), processor(Look.RedColor), pictures(tempFolder)
{
}

QString DescriptionPages::Body(QString bbCode, const PackageLoadData* source, const QString& htmlPrefix)
{
    bbCode.replace("::modified:files::", edition.PackagesFolder())
        .replace("::settings:file::", edition.SettingsName())
        .replace("::saves:file::", edition.SavesArchiveName())
        .replace("::game:exe::", edition.GameExe)
        .replace("::mi:exe::", "VeldraModInstaller");

    // The prefix joins after the BBCode rules, which would strip its HTML, but before the
    // pictures, so that its markers are resolved too.
    return WithPictures(htmlPrefix + processor.Format(WithColors(bbCode)), source).remove('\n');
}

QString DescriptionPages::Page(const QString& body) const
{
    // Only the style sheet needs its colours filled here; Body has already done so for the text.
    return R"(<html><head><style type="text/css">)" + WithColors(Look.DescriptionCss()) + "</style></head><body>" +
           body + "</body></html>";
}

QString DescriptionPages::WithColors(QString text) const
{
    return text.replace("::main:color::", MainColor)
        .replace("::header:color::", HeaderColor)
        .replace("::text:color::", TextColor)
        .replace("::red:color::", Look.RedColor);
}

QString DescriptionPages::WithPictures(const QString& body, const PackageLoadData* source)
{
    static const QRegularExpression marked(R"(\[imgpath\](.+?)\[/imgpath\]*)");
    // Each picture is looked for once, and only so many: each look opens the package.
    QHash<QString, QString> paths;
    const auto pathOf = [&](const QString& name) {
        if (const auto known = paths.constFind(name); known != paths.cend())
            return *known;
        // The count covers names that were not found too. With a limit of 256, the 257th different
        // name is logged and stored as itself; the count is then 257, so later names pass without
        // another log line.
        const bool isLookedFor = source && paths.size() < MostPictures;
        if (source && paths.size() == MostPictures)
            Logging::Write("The description of " + source->FileName + " names more than " +
                           QString::number(MostPictures) + " pictures; the others are not shown");
        return *paths.insert(name, isLookedFor ? pictures.LoadImageFromPackageToFile(name, *source) : name);
    };
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : marked.globalMatch(body))
    {
        result += QStringView(body).sliced(done, match.capturedStart() - done);
        // The name is unescaped for the lookup, and the resulting path escaped again because it
        // stands inside an HTML attribute.
        result += pathOf(Unescaped(match.captured(1))).toHtmlEscaped();
        done = match.capturedEnd();
    }
    result += QStringView(body).sliced(done);

    // The frame is copied out only for a page that uses it. For KV3 the file is
    // "tx_picture_outer_kv3.png".
    if (const QString marker = "[hdrimgpath]"; result.contains(marker))
    {
        const QString frame =
            ":/" + edition.AssetFolder() + "/Resources/Textures/tx_picture_outer" + Look.FrameSuffix + ".png";
        result.replace(marker, pictures.LoadImageFromResourcesToFile(frame).toHtmlEscaped());
    }
    return result;
}
