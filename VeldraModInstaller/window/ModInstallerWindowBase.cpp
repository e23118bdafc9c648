#include "VeldraModInstaller/window/ModInstallerWindowBase.h"

#include "ModInstallerData/controller/window/Keyboard.h"
#include "ModInstallerDataCore/game/Edition.h"
#include "UILibrary/Controls.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace
{
/// Every size that an icon file holds.
QList<QImage> IconPictures(const QString& path)
{
    QList<QImage> pictures;
    QImageReader reader(path);
    QImage picture;
    do
    {
        if (!reader.read(&picture))
            break;
        pictures.append(picture);
    } while (reader.jumpToNextImage());
    return pictures;
}
} // namespace

ModInstallerWindowBase::ModInstallerWindowBase(GameType game, const Arguments& commandLine)
    : LayoutWindow(EditionWindow::Of(game).Layout()), gameType(game), edition(EditionWindow::Of(game)),
      dialog(*this, edition)
{
    iconPictures = std::async(std::launch::async, IconPictures, edition.IconPath());
    setTitle(Edition::Of(game).WindowTitle());
    setMinimumHeight(500);
    CentreOnScreen({1600, 900});

    // Before the controller, whose own first sizing of the window is to be remembered as well.
    const auto keepAspect = [this] {
        if (mainClass)
            mainClass->ResizeWindow();
    };
    // Queued, as the window learns that it is maximised only after its new size.
    connect(this, &QWindow::widthChanged, this, keepAspect, Qt::QueuedConnection);
    connect(this, &QWindow::heightChanged, this, keepAspect, Qt::QueuedConnection);

    mainClass = std::make_unique<MainClass>(game, ControlsForController(), dialog.Delegates(), commandLine);
    dialog.NextWaitingText = [this](const QString& current) { return mainClass->LoadingTextSelect(current); };

    // Keys that are released in another window must not stay held.
    connect(this, &QWindow::activeChanged, mainClass.get(), [this] {
        if (!isActive())
            Keyboard::PressedKeys.clear();
    });
}

ModInstallerWindowBase::~ModInstallerWindowBase()
{
    // The layout outlives the members, and raises signals while it is torn down.
    qDeleteAll(findChildren<SignalRelay*>(Qt::FindDirectChildrenOnly));
}

MainControls ModInstallerWindowBase::ControlsForController()
{
    // Those in parts that are made after the first frame follow then.
    const auto find = [this](const char* name) { return LaterPartsMade() ? Slot(name) : MadeSlot(name); };
    return {.Window = this,
            .Root = rootObject(),
            .ic = find("ic"),
            .packageDescription = find("packageDescription"),
            .headerPictureViewer = find("headerPictureViewer"),
            .headerPictureViewerBg = find("headerPictureViewerBg"),
            .packageOptionScrollView = find("packageOptionScrollView"),
            .packageOptionHeader = find("packageOptionHeader"),
            .SavesButton = find("SavesButton"),
            .button_scripts = find("button_scripts"),
            .button_conflicting = find("button_conflicting"),
            .button_pack = find("button_pack"),
            .UpdateButton = find("UpdateButton"),
            .langEntryHeader = find("langEntryHeader"),
            .versionText = find("versionText"),
            .backgroundImage = find("backgroundImage"),
            .button_restore = find("button_restore"),
            .button_run = find("button_run"),
            .button_run2 = find("button_run2"),
            .noPkgsText = find("noPkgsText"),
            .internalOptionsList = find("internalOptionsList")};
}

void ModInstallerWindowBase::Open()
{
    Ui::SetShown(Slot("mainControls"), true);
    Ui::SetShown(Slot("mainControlsMain"), true);
    // The size is settled before the window appears, so that it does not jump.
    const bool firstRun = mainClass->PrepareFirstRunWindow([this] { return FirstRunPanelControls(); });
    if (!firstRun)
        PostInit();
    mainClass->StartGamePoll();
    show();
    // What the window first shows does not wait for the checks and the loading, whose dialog fades in anyway.
    AfterNextFrame([this, firstRun] {
        SetIcon();
        MakeLaterParts();
        mainClass->TakeControls(ControlsForController());
        if (!firstRun)
            PostInit();
        ConnectControls();
        PressKeysBeforeReady();
        // A window that is closed at once, before it has drawn, saves and goes without starting.
        if (!firstRun && closing == Closing::No)
            StartHandler(RunController());
    });
}

void ModInstallerWindowBase::ConnectControls()
{
    dialog.Connect();
    ConnectWindowButtons();
    ConnectFirstRunPanel();
    ConnectPackageList();
    ConnectMainButtons();
    ConnectPackageLibrary();
    ConnectHelpTexts();
    ConnectWiki();
    ConnectSavegames();
    ConnectEditors();
}

void ModInstallerWindowBase::SetIcon()
{
    QIcon icon;
    for (const QImage& picture : iconPictures.get())
        icon.addPixmap(QPixmap::fromImage(picture));
    setIcon(icon);
}

QCoro::Task<> ModInstallerWindowBase::StartController()
{
    PostInit();
    co_await RunController();
}

QCoro::Task<> ModInstallerWindowBase::RunController()
{
    co_await mainClass->InitWindow(Slot("wic"));
    mainClass->EasterEggSnow(Slot("snow"));
    started = true;
}

bool ModInstallerWindowBase::ClosingSavesNothing() const
{
    return closing == Closing::Saved || Ui::IsShown(MadeSlot("firstRunControls"));
}

void ModInstallerWindowBase::closeEvent(QCloseEvent* event)
{
    if (ClosingSavesNothing())
    {
        // The first-run panel saves nothing, but this start's backup is made all the same.
        mainClass->KeepDatedBackup();
        LayoutWindow::closeEvent(event);
        return;
    }
    // The window stays while it saves: the process ends with it, and a failure has to be seen.
    event->ignore();
    if (std::exchange(closing, Closing::Saving) == Closing::No)
        StartHandler(MainWindow_Closing());
}

QCoro::Task<> ModInstallerWindowBase::MainWindow_Closing()
{
    co_await mainClass->CloseWindow();
    closing = Closing::Saved;
    // Queued, as this may still be inside the close event that was refused.
    QMetaObject::invokeMethod(this, &QWindow::close, Qt::QueuedConnection);
}

void ModInstallerWindowBase::DestroyedFromOutside()
{
    // What closing would ask or tell cannot be answered now, and must not keep the process waiting.
    dialog.AnswerNoMore();
    close();
}

void ModInstallerWindowBase::CloseWithoutWindowSystem()
{
    // A close that is under way may be waiting for its save, or for an answer to its failure: it saves again.
    if (ClosingSavesNothing())
        mainClass->KeepDatedBackup();
    else
        mainClass->CloseWithoutWindow();
}
