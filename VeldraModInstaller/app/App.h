#pragma once

#include <QApplication>

#include <memory>

class StartupWnd;

/// The application object. Widgets serve only for the desktop's message box and file dialogs.
class App : public QApplication
{
public:
    App(int& argc, char** argv);
    ~App() override;

    /// Opens the window that the command line asks for.
    void OnStartup();

private:
    std::unique_ptr<StartupWnd> startupWindow;
};
