#include "VeldraModInstaller/app/App.h"

#include "ModInstallerDataCore/formats/Arguments.h"
#include "ModInstallerDataCore/formats/DesktopHooks.h"
#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/formats/StringExtensions.h"
#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/platform/EndRequests.h"
#include "ModInstallerDataCore/platform/Processes.h"
#include "ModInstallerDataCore/platform/WindowSystem.h"
#include "UILibrary/Library.h"
#include "VeldraModInstaller/Startup/StartupWnd.h"
#include "VeldraModInstaller/app/CrashPath.h"
#include "VeldraModInstaller/window/EditionWindow.h"
#include "VeldraModInstaller/window/ModInstallerWindowBase.h"

#include <QDBusConnection>
#include <QDesktopServices>
#include <QMessageBox>
#include <QThread>
#include <QUrl>

#include <thread>

namespace
{
using namespace ModInstallerDataCore::Helpers;

void ShowError(const QString& caption, const QString& text)
{
    const auto show = [&] {
        QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    const bool onUiThread = QThread::currentThread() == qApp->thread();
    QMetaObject::invokeMethod(qApp, show, onUiThread ? Qt::DirectConnection : Qt::BlockingQueuedConnection);
}

void OpenAddress(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address));
}

/// The desktop's accessibility bridge connects to the session bus when the first window lays out its items, and the UI
/// thread waits for that; where there is no bus, the library even tries to start one. Connecting beforehand, beside the
/// rest of the start, takes that wait away. A connection made off the UI thread delivers messages at once instead of
/// from the event loop's start, which matters to none that the program receives.
void ConnectSessionBusAhead()
{
    // The off-screen platform has no such bridge, and a process on it, such as a test, may still write to the
    // environment that the bus library reads on its own thread.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    std::thread([] { QDBusConnection::sessionBus(); }).detach();
}

/// The layout of the window that the command line opens first; none when it names no edition that there is.
std::optional<QUrl> FirstLayout(const Arguments& commandLine)
{
    const std::optional<QString> game = commandLine["game"];
    if (!game)
        return StartupWnd::Layout();
    const Edition* edition = Edition::Find(StringExtensions::GameTypeFromString(*game));
    return edition ? std::optional(EditionWindow::Of(edition->Game).Layout()) : std::nullopt;
}

void LogBanner()
{
    const QString rule(65, u'*');
    Logging::Write({});
    Logging::Write(rule);
    Logging::Write(ProgramName);
    Logging::Write("  Starting new instance of Mod Installer...");
    Logging::Write(QString("  Current version: %1, Codename: \"%2\"").arg(ProgramVersion, ProgramCodename));
    Logging::Write(rule);
}
} // namespace

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    SetDesktopHooks({.ShowError = ShowError, .OpenAddress = OpenAddress});
    // The first window's layout loads on the engine's thread while the fonts are registered and the window is made.
    if (const std::optional<QUrl> layout = FirstLayout(Arguments(arguments())))
        LayoutWindow::LoadAhead(*layout);
    Ui::Initialize();
    // Only now: the bus library reads the environment, which the preparation of the engines writes to.
    ConnectSessionBusAhead();
}

App::~App() = default;

void App::OnStartup()
{
    LogBanner();
    InstallCrashPath(arguments());
    Platform::OnEndRequested(this, [this] { CloseWindows(); });
    if (auto* x11 = nativeInterface<QNativeInterface::QX11Application>())
        Platform::OnWindowSystemLost(x11->connection(), [this] { EndWithoutWindowSystem(); });

    const Arguments commandLine(arguments());
    if (const std::optional<QString> game = commandLine["game"])
    {
        OpenEdition(StringExtensions::GameTypeFromString(*game));
        return;
    }
    Logging::Write("Displaying startup window...");
    startupWindow = std::make_unique<StartupWnd>(commandLine, [this](GameType game) { OpenEdition(game); });
    startupWindow->show();
}

void App::OpenEdition(GameType game)
{
    edition = SelectMI::Run(game);
}

void App::CloseWindows()
{
    bool closing = false;
    for (QWindow* window : {static_cast<QWindow*>(edition.Window.get()), static_cast<QWindow*>(startupWindow.get())})
    {
        if (window && window->isVisible())
        {
            // A close that is under way goes on as it was.
            window->close();
            closing = true;
        }
    }
    // Such as while the message that another process shows the edition waits.
    if (!closing)
        Platform::ExitProcess(0);
}

void App::EndWithoutWindowSystem()
{
    // The start-up window has nothing to save.
    if (edition.Window)
        edition.Window->CloseWithoutWindowSystem();
    Platform::ExitProcess(0);
}
