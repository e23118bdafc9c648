#pragma once

#include "VeldraModInstaller/app/SelectMI.h"

#include <QApplication>

#include <memory>

class StartupWnd;

/// The application object. Widgets serve only for the desktop's message box and file dialogs.
/// It owns the windows, so that they go before the libraries under them, and sees to it that the process ends as a
/// close does however it is asked to.
class App : public QApplication
{
public:
    App(int& argc, char** argv);
    ~App() override;

    /// Opens the window that the command line asks for.
    void OnStartup();

private:
    void OpenEdition(GameType game);
    /// SIGTERM or SIGHUP: as the windows' close buttons.
    void CloseWindows();
    /// The X connection has broken: what the close button would save is saved now, and the process ends.
    [[noreturn]] void EndWithoutWindowSystem();

    std::unique_ptr<StartupWnd> startupWindow;
    SelectMI::EditionInstance edition;
};
