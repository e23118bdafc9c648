#pragma once

#include <QApplication>

/// The application object. Widgets serve only for the desktop's message box and file dialogs.
class App : public QApplication
{
public:
    App(int& argc, char** argv);

    /// Opens the window that the command line asks for.
    void OnStartup();
};
