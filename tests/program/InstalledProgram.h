#pragma once

#include "tests/program/Desktop.h"
#include "tests/support/TestGame.h"
#include "tests/support/Waiting.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <list>

/// A way in which a window goes: as its user closes it, or as the desktop ends it without asking.
struct WayToEnd
{
    const char* Name;
    void (*End)(const Desktop& screen, const QProcess& program, const QString& window);
};
/// Closed, destroyed, its connection to the X server cut, SIGTERM and SIGHUP.
extern const std::array<WayToEnd, 5> WaysToEnd;

/// The program as a user has it: installed into a program folder that knows a sample game, on a desktop of its own.
class InstalledProgram : public testing::Test
{
protected:
    explicit InstalledProgram(GameType game = GameType::KV5, QSize screen = {1920, 1080});
    ~InstalledProgram() override;

    void Install() const;
    /// Starts a program of the program folder, from another folder. It is killed when the test ends. `childSetUp` runs
    /// in the new process before the program starts.
    QProcess& Launch(const QStringList& arguments, const QString& program = "bin/VeldraModInstaller",
                     const std::function<void()>& childSetUp = {});
    /// Waits until the process has ended; true when it did so by itself, with code 0.
    static bool EndsWell(QProcess& process);
    /// The ids of this folder's main programs, whoever started them.
    QList<int> Running() const;
    /// What every process of this folder has logged.
    QString Log() const;
    /// How much of the log a failure shows.
    static constexpr qsizetype LogTailLength = 2000;
    [[nodiscard]] bool AwaitLog(const QString& text, int times = 1) const;

    TestGame Game;
    Desktop Screen;

private:
    std::list<QProcess> processes;
};
