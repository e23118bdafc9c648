/*
 * Runs the description area of the main window: help texts, package descriptions, wiki pages and
 * the enlarged header picture. Finished bodies reach the HTML view through one method, which also
 * forgets the package shown before. Package descriptions are composed in the background, and a
 * running request number lets a late result be dropped when a newer request has come.
 * InitDescriptions has to run first, as it creates the page maker and finds the view that the
 * others use.
 */
#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/async/Async.h"
#include "ModInstallerData/controller/descriptions/DescriptionPages.h"
#include "ModInstallerData/controller/descriptions/HelpTexts.h"
#include "ModInstallerData/controller/descriptions/PackageDescription.h"
#include "ModInstallerData/controller/descriptions/WikiPage.h"
#include "ModInstallerData/controller/window/EditionLayout.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/formats/DesktopHooks.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/packages/Credits.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "UILibrary/Controls.h"
#include "UILibrary/html/HtmlPanel.h"
#include "UILibrary/html/HtmlPictures.h"

namespace Helpers = ModInstallerDataCore::Helpers;

namespace
{
/// So that sweeping the pointer over the list opens no package.
constexpr std::chrono::milliseconds HoverPause(500);

QString PictureFailureText(const QString& fileName)
{
    // Files extracted by DescriptionPictures have names that start with "tmp", whereas a picture
    // it could not find keeps the name from the description. The prefix thus chooses between the
    // two messages.
    const Text id = fileName.startsWith("tmp") ? Text::PackagePictureFailed : Text::PictureFailed;
    return Languages::GetString(id, {{"path", fileName}});
}
} // namespace

void MainClass::InitDescriptions()
{
    const auto color = [&](const char* name) {
        // A missing property or one that is no colour gives an invalid colour.
        const QColor colour = Controls.Root->property(name).value<QColor>();
        if (!colour.isValid())
            throw Error(QString("The theme has no colour ") + name);
        return colour;
    };
    const ThemeColors theme{color("ui_mainColor"), color("ui_headerColor"), color("ui_textColor")};
    // The page maker writes pictures to this folder and the view is given the same one for its
    // picture rules, so the two must agree.
    const QString pictureFolder = Platform::DiskPath(TempFolder).Text();
    Descriptions = std::make_shared<DescriptionPages>(Core->GameEdition, theme, pictureFolder);

    // The control may be the HTML panel itself or an item that contains it.
    htmlView = qobject_cast<HtmlPanel*>(Controls.packageDescription);
    if (!htmlView && Controls.packageDescription)
        htmlView = Controls.packageDescription->findChild<HtmlPanel*>();
    if (!htmlView)
        throw Error("The window has no HTML view");

    htmlView->setProperty("scrollBarWidth", Descriptions->Look.ScrollBarWidth);
    htmlView->SetPictureRules({.Folder = pictureFolder,
                               .LoadingText = [] { return Languages::GetString(Text::PictureLoading); },
                               .FailureText = PictureFailureText});
    htmlView->SetLinkHandler([this](const HtmlLink& link) { return OnLinkClicked(link); });
    connect(htmlView, &HtmlPanel::openRequested, this, Helpers::OpenURL);
}

void MainClass::ParseDescription(const QString& bbCode)
{
    // No package is passed, so picture names in such a text are not looked up in any package.
    DescriptionAreaStyle(Descriptions->Body(bbCode));
}

void MainClass::DescriptionAreaStyle(const QString& body)
{
    CancelPackageDescription();
    // Forgets the package for every kind of page. ShowPackagePage sets it again after its call.
    shownPackage.reset();
    htmlView->SetText(Descriptions->Page(body));
}

void MainClass::ClearDescription()
{
    CancelPackageDescription();
    shownPackage.reset();
    htmlView->SetText({});
}

void MainClass::UIHelpDescriptions(const QString& tag)
{
    if (!InstalledViewOpen)
    {
        const QString help = HelpText(tag, {Core->GameEdition, Core->PatchFile, ProfileLocation, Changelog});
        // A tag without a help text empties the view instead of leaving the previous page. While
        // the installed view is open the description stays untouched, but the layout changes
        // either way.
        help.isEmpty() ? ClearDescription() : ParseDescription(help);
    }
    ChangeUI(LayoutMode::Main);
}

QCoro::Task<> MainClass::BuildPackageDescription(QString entryId)
{
    bool isPackage = false;
    // Text that is no number converts to 0, which could pass for a real index, so the flag is
    // checked along with the pointer.
    const std::shared_ptr<const Package> package = PackageAt(entryId.toInt(&isPackage));
    if (isPackage && package)
        co_await BuildPackageDescription(package, false);
}

QCoro::Task<> MainClass::BuildPackageDescription(std::shared_ptr<const Package> package, bool keepOptions)
{
    if (InstalledViewOpen)
        co_return;
    // Each hover takes a new number before the pause. If the pointer enters one package as request
    // 5 and another as request 6 within 500 ms, the first wakes, finds 6 and ends without opening
    // its package.
    const quint64 request = ++descriptionRequest;
    co_await Delay(HoverPause);
    if (request == descriptionRequest)
        co_await ShowPackageDescription(std::move(package), keepOptions);
}

QCoro::Task<> MainClass::ShowPackageDescription(std::shared_ptr<const Package> package, bool keepOptions)
{
    // Takes a number of its own, so a direct call also overtakes hovers that are still waiting.
    const quint64 request = ++descriptionRequest;
    const std::optional<QString> page = co_await ComposePackageDescription(package);
    // Checked before the failure is reported, so a request that has been overtaken ends without a
    // message.
    if (request != descriptionRequest)
        co_return;
    if (!page)
    {
        co_await Tell(Text::ErrorTitle, Text::DescriptionFailed);
        co_return;
    }
    ShowPackagePage(*page, *package, keepOptions);
}

QCoro::Task<std::optional<QString>> MainClass::ComposePackageDescription(std::shared_ptr<const Package> package)
{
    // The options can change meanwhile, so the worker gets texts instead of reading the package.
    const QString text = PackageDescription::BbCode(*package);
    const QString strip = PackageDescription::HeaderStrip(*package, Descriptions->Look);
    // The lambda refers to the locals of this coroutine, whose frame stays alive while it waits
    // for the worker. The shared pointer in that frame keeps the package's load data alive as
    // well.
    const auto compose = [&] { return Descriptions->Body(text, &package->LoadData, strip); };
    std::optional<QString> page;
    try
    {
        page = co_await RunInBackground(compose);
    }
    catch (const std::exception&)
    {
        // A failure leaves here as an empty optional. The caller decides whether the player still
        // needs to hear of it.
        Logging::WriteFailure("And error occured when reading package description!", package->LoadData.FileName);
        Logging::Write(ExceptionText());
    }
    co_return page;
}

void MainClass::ShowPackagePage(const QString& page, const Package& package, bool keepOptions)
{
    DescriptionAreaStyle(page);
    // Must follow the call above, which resets the shown package.
    shownPackage = ShownPackage{package.LoadData.FileName, package.Name};
    if (!keepOptions)
        ShowPackageOptions(package);
    // The pointer has rested on the package for the pause: the page is what the player waits for.
    framePacer.Hurry();
}

// The shown package is remembered by file name and name, not by pointer, so it can be found again
// even if the list holds new objects. Gives null when nothing is shown or the package has gone
// from the list.
std::shared_ptr<Package> MainClass::FindShownPackage(const std::optional<ShownPackage>& shown) const
{
    if (!shown)
        return nullptr;
    const auto same = [&](const std::shared_ptr<Package>& package) {
        return package->LoadData.FileName == shown->FileName && package->Name == shown->Name;
    };
    const auto found = std::ranges::find_if(Core->Packages, same);
    return found == Core->Packages.end() ? nullptr : *found;
}

bool MainClass::OnLinkClicked(const HtmlLink& link)
{
    // Both actions are coroutines started from this plain callback, which returns at once. The
    // result tells the view whether the link was dealt with here.
    if (link.IsHeader && !link.Address.isEmpty())
        StartHandler(ShowHeaderPictureViewer(link.Address));
    else if (link.Address.startsWith(PackageDescription::SelectLinkPrefix))
        StartHandler(SelectDependencyPackages(link.Address));
    else
        return false;
    return true;
}

QCoro::Task<> MainClass::ShowHeaderPictureViewer(QString path)
{
    const QString folder = Platform::DiskPath(TempFolder).Text();
    // Decoding runs in the background, using the path and folder held in this coroutine's frame.
    // If it yields no picture, the viewer stays as it was and only the log tells.
    const auto decode = [&] { return LoadPicture(path, folder); };
    const QImage picture = co_await RunInBackground(decode);
    if (picture.isNull())
    {
        Logging::Write("Picture " + path + " was not found!");
        co_return;
    }
    // The layouts stretch the viewer over its place; a package's picture keeps its proportions there.
    Ui::KeepProportions(Controls.headerPictureViewer);
    Ui::SetFrame(Controls.headerPictureViewer, picture);
    Ui::SetShown(Controls.headerPictureViewerBg, true);
    Ui::SetShown(Controls.headerPictureViewer, true);
}

void MainClass::HideHeaderPictureViewer()
{
    Ui::SetShown(Controls.headerPictureViewerBg, false);
    Ui::SetShown(Controls.headerPictureViewer, false);
}

void MainClass::WikiLoadPages(QQuickItem* wikiList)
{
    Logging::Write("Loading wiki pages...");
    std::vector<ListButton> entries;
    WikiPages.clear();
    for (const WikiPage& page : WikiPage::LoadAll())
    {
        WikiPages.insert(page.Id, page.BbCode);
        // The id travels through the list as text, and WikiParseDescription turns it back into a
        // number to find the page.
        entries.push_back({.ButtonContent = page.Title, .ButtonID = QString::number(page.Id)});
    }
    wikiEntries.SetEntries(std::move(entries));
    Ui::SetModel(wikiList, &wikiEntries);
    Logging::Write("Wiki pages loaded.");
}

void MainClass::WikiToggle(bool open, QQuickItem* mainPanel, QQuickItem* wikiPanel)
{
    // An empty tag asks for the help text of no particular control. The call ends by switching to
    // the main layout, so the wiki's own placement has to be applied after it.
    UIHelpDescriptions({});
    if (open)
        EditionLayout::Of(Core->Game).Wiki.ApplyTo(Controls.packageDescription);
    Ui::SetShown(mainPanel, !open);
    Ui::SetShown(wikiPanel, open);
}

void MainClass::WikiParseDescription(const QString& entryId)
{
    bool isNumber = false;
    const int id = entryId.toInt(&isNumber);
    // An id that is no number or belongs to no loaded page leaves the current page in place.
    if (!isNumber || !WikiPages.contains(id))
        return;

    // Works on a copy, so the stored page keeps its marker and the credits are made anew at each
    // showing, from the languages and packages of that moment.
    QString page = WikiPages[id];
    if (const QString marker = "[credits]"; page.contains(marker))
    {
        const QString version = Helpers::ProgramVersion + ", Codename: \"" + Helpers::ProgramCodename + "\"";
        page.replace(marker, Credits::ReturnBBCredits(Core->Game, version, Core->LanguageList, Core->Packages));
    }
    ParseDescription(page);
}
