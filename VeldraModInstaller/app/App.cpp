#include "VeldraModInstaller/app/App.h"

#include "ModInstallerDataCore/formats/Arguments.h"
#include "ModInstallerDataCore/formats/Helpers.h"
#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/formats/StringExtensions.h"
#include "UILibrary/Library.h"
#include "VeldraModInstaller/Startup/StartupWnd.h"
#include "VeldraModInstaller/app/CrashPath.h"
#include "VeldraModInstaller/app/SelectMI.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QThread>
#include <QUrl>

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
    Ui::Initialize();
}

App::~App() = default;

void App::OnStartup()
{
    LogBanner();
    InstallCrashPath(arguments());

    const Arguments commandLine(arguments());
    if (const std::optional<QString> game = commandLine["game"])
    {
        SelectMI::Run(StringExtensions::GameTypeFromString(*game));
        return;
    }
    Logging::Write("Displaying startup window...");
    startupWindow = std::make_unique<StartupWnd>(commandLine, SelectMI::Run);
    startupWindow->show();
}
