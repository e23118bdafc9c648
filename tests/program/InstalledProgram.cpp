/*
 * Installs the build into the sample game's program folder for each test, starts programs from
 * there on the fixture's own display, and judges them by exit status, /proc and their log files.
 * Launch keeps the processes it starts, while Running finds main programs by their executable, so
 * that those which a launcher started are found and killed too. The log grows over all launches of
 * a test, so waiting on it means counting lines.
 */
#include "tests/program/InstalledProgram.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"

#include <QDir>

#include <csignal>
#include <iostream>

namespace
{
void Signal(const QProcess& program, int number)
{
    // The program must still run: processId() is 0 once it has ended, and kill() with 0 signals
    // the caller's own process group.
    kill(static_cast<pid_t>(program.processId()), number);
}
} // namespace

// Tests also pick entries by index, so the order matters. The lambdas capture nothing, which lets
// them convert to the plain function pointers of WayToEnd.
const std::array<WayToEnd, 5> WaysToEnd = {{
    {"closed", [](const Desktop& screen, const QProcess&, const QString& window) { screen.Close(window); }},
    // The X connection stays, and the window goes without a close request.
    {"destroyed",
     [](const Desktop& screen, const QProcess&, const QString& window) {
         screen.Do({"windowclose", window});
     }},
    // As xkill does it, and as a desktop session that ends leaves the program.
    {"connection cut",
     [](const Desktop& screen, const QProcess&, const QString& window) {
         screen.Do({"windowkill", window});
     }},
    {"SIGTERM", [](const Desktop&, const QProcess& program, const QString&) { Signal(program, SIGTERM); }},
    {"SIGHUP", [](const Desktop&, const QProcess& program, const QString&) { Signal(program, SIGHUP); }},
}};

// Members are destroyed in reverse order: the processes first, then the screen, then the game's
// folders. A QProcess kills its program when destroyed, so launched programs are gone before their
// display is.
InstalledProgram::InstalledProgram(GameType game, QSize screen) : Game(game), Screen(screen)
{
    Game.AddPrefix();
    Install();
    // OpenGL without a graphics card takes every core from the other tests.
    qputenv("QT_QUICK_BACKEND", "software");
}

InstalledProgram::~InstalledProgram()
{
    // What the program did last says more of a failure than the test's own lines.
    if (HasFailure())
        std::cout << "The end of the program's log:\n" << Log().right(LogTailLength).toStdString() << std::endl;
    for (const int id : Running())
        kill(id, SIGKILL);
}

void InstalledProgram::Install() const
{
    QProcess cmake;
    cmake.start(KORVATH_CMAKE, {"--install", KORVATH_BUILD_DIR, "--prefix", Game.Program.Path()});
    if (!EndsWell(cmake))
        throw Error("Cannot install: " + cmake.readAllStandardError());
}

QProcess& InstalledProgram::Launch(const QStringList& arguments, const QString& program,
                                   const std::function<void()>& childSetUp)
{
    // A list never moves its elements, so references returned by earlier launches stay valid. A
    // QProcess can be neither copied nor moved and is made in place.
    QProcess& process = processes.emplace_back();
    if (childSetUp)
        process.setChildProcessModifier(childSetUp);
    process.setWorkingDirectory(Game.Games.Path());
    // Only standard output is dropped; standard error stays readable through the returned process.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(Game.Program.Path(program), arguments);
    if (!process.waitForStarted())
        throw Error("Cannot start " + program);
    return process;
}

bool InstalledProgram::EndsWell(QProcess& process)
{
    return WaitUntil([&] { return process.state() == QProcess::NotRunning; }) &&
           process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QList<int> InstalledProgram::Running() const
{
    // The links in /proc lead to the resolved path, so symbolic links in this one are resolved
    // too. The result is empty when the file does not exist.
    const QString program = QFileInfo(Game.Program.Path("bin/VeldraModInstaller")).canonicalFilePath();
    QList<int> ids;
    for (const QString& id : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs))
    {
        // A link that may not be read, as for another user's process, also gives an empty target.
        // Without the first check it would match a main program that does not exist.
        if (!program.isEmpty() && QFile::symLinkTarget("/proc/" + id + "/exe") == program)
            ids.append(id.toInt());
    }
    return ids;
}

QString InstalledProgram::Log() const
{
    QString log;
    for (const QString& name : Platform::ListFiles(Platform::NativePath(Game.Program.Path("logs"))))
    {
        // Tests look for exception.log by itself.
        if (name != "exception.log")
            log += Game.Program.Read("logs/" + name);
    }
    return log;
}

bool InstalledProgram::AwaitLog(const QString& text, int times) const
{
    // `times` counts from the installation on, not from this call. A caller that waits for a new
    // line takes the count first and asks for one more.
    return WaitUntil([&] { return Log().count(text) >= times; });
}
