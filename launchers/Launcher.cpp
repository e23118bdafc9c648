// Starts the main program in one fixed mode, and ends. CMakeLists.txt gives each launcher its switch and caption.

#include "launchers/platform/Desktop.h"

int main(int argc, char** argv)
{
    std::vector<std::string> arguments{LAUNCHER_SWITCH};
    for (int index = 1; index < argc; ++index)
        arguments.emplace_back(argv[index]);

    // Not from the working folder, where another program of that name could lie.
    if (!Launcher::StartBesideThisProgram("bin/VeldraModInstaller", arguments))
    {
        Launcher::ShowError(LAUNCHER_CAPTION, "Runtime error!\n\n"
                                              "An unhandled exception occurred: Can't find VeldraModInstaller.exe\n\n"
                                              "Please contact author of Mod Installer.");
    }
    return 0;
}
