/*
 * Finds this executable through /proc, spawns a program relative to its folder, and shows errors
 * in a message box with a short-lived Qt application.
 */
#include "launchers/platform/Desktop.h"

#include <QApplication>
#include <QMessageBox>

#include <spawn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

bool Launcher::StartBesideThisProgram(const std::string& program, std::vector<std::string> arguments)
{
    std::error_code error;
    std::string path = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / program;
    if (error)
        return false;

    // The list holds pointers into path and arguments, so neither may change or go away before the
    // spawn. A null pointer has to end it.
    std::vector<char*> argumentVector{path.data()};
    for (std::string& argument : arguments)
        argumentVector.push_back(argument.data());
    argumentVector.push_back(nullptr);
    return posix_spawn(nullptr, path.c_str(), nullptr, nullptr, argumentVector.data(), environ) == 0;
}

void Launcher::ShowError(const char* caption, const char* text)
{
    // Printed first, because the handler below may end the process before a box appears.
    std::fprintf(stderr, "%s\n", text);
    // Qt aborts when it finds no screen.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
        if (type == QtFatalMsg)
            std::_Exit(0);
    });

    int argc = 1;
    std::string name = caption;
    char* argv[] = {name.data(), nullptr};
    const QApplication application(argc, argv);
    QMessageBox::critical(nullptr, caption, text);
}
