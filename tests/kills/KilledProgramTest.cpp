#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/game/Records.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "VeldraModInstaller/window/EditionWindow.h"
#include "tests/program/InstalledProgram.h"
#include "tests/support/Printers.h"
#include "tests/support/SavesArchives.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <random>

using namespace SampleGames;

// The installed program, killed at random moments of its work and starved of disk space, must never cost the user
// the game, a setting or a savegame. KORVATH_KILL_ROUNDS sets the kills of each operation, KORVATH_KILL_SEED
// repeats the moments of a run that failed.
namespace
{
const QString Title = "Korvath 5 Mod Installer";
const QString ListReady = "Packages loaded.";
const QString SavesReady = "Saves loaded.";
/// What fills a small disk; not part of the game.
const QString FillerName = "filler.bin";
/// The first row of the savegame list, within the window.
constexpr QPoint FirstSnapshotRow(200, 118);

int FromEnvironment(const char* name, int otherwise)
{
    bool given = false;
    const int value = qEnvironmentVariableIntValue(name, &given);
    return given ? value : otherwise;
}

/// Letters that no compression shrinks much, so that writing them takes a while.
QByteArray Noise(qsizetype length, std::mt19937& random)
{
    QByteArray bytes(length, Qt::Uninitialized);
    std::uniform_int_distribution<int> letter('a', 'z');
    for (char& byte : bytes)
        byte = char(letter(random));
    return bytes;
}

/// A folder moved onto a filesystem of its own, which the test can fill. Unmounted, with what it holds, at the end.
class SmallDisk
{
public:
    explicit SmallDisk(const QString& folder) : path(QDir::cleanPath(folder)), filler(path + '/' + FillerName)
    {
        const QString aside = path + ".aside";
        qint64 used = 0;
        for (const QString& name : Platform::ListFiles(Platform::NativePath(path), Platform::Depth::Recursive))
            used += Platform::FileSize(path + '/' + name);
        if (!QDir().rename(path, aside) || !QDir().mkdir(path))
            throw Error("Cannot move " + path + " aside");
        const QByteArray options = "size=" + QByteArray::number(used + 32 * 1024 * 1024);
        if (::mount("tmpfs", QFile::encodeName(path), "tmpfs", 0, options.constData()) != 0)
        {
            Problem = QString("Cannot mount a small filesystem on %1: %2").arg(path, std::strerror(errno));
            QDir().rmdir(path);
            QDir().rename(aside, path);
            return;
        }
        mounted = true;
        if (QProcess::execute("cp", {"-a", aside + "/.", path}) != 0)
            throw Error("Cannot copy " + aside);
        QDir(aside).removeRecursively();
    }

    ~SmallDisk()
    {
        if (mounted)
            ::umount2(QFile::encodeName(path), MNT_DETACH);
    }

    Q_DISABLE_COPY_MOVE(SmallDisk)

    /// Fills the disk until no more than `room` bytes are left.
    void Leave(qint64 room) const
    {
        Free();
        struct statvfs disk = {};
        ::statvfs(QFile::encodeName(path), &disk);
        const qint64 free = qint64(disk.f_bavail) * qint64(disk.f_frsize);
        QFile file(filler);
        if (!file.open(QIODevice::WriteOnly))
            throw Error("Cannot fill " + path);
        const QByteArray block(1024 * 1024, 'f');
        for (qint64 left = free - room; left > 0; left -= block.size())
            file.write(block.constData(), std::min<qint64>(left, block.size()));
    }

    void Free() const { QFile::remove(filler); }

    QString Problem;

private:
    QString path;
    QString filler;
    bool mounted = false;
};

class KilledProgram : public InstalledProgram
{
protected:
    KilledProgram()
    {
        std::cout << "seed " << seed << '\n';
        std::mt19937 bytes(seed);
        // Big enough that an install, a restore and a snapshot take a moment.
        Game.AddPackage("sky.k3", PackageBuilder("Big Sky")
                                      .Set("DefaultInclude", "true")
                                      .File(SkyFile, Noise(6 * 1024 * 1024, bytes))
                                      .File(HudFile, "slim", {{"Archive", CommonArchive}})
                                      .ExternalFile("bin\\hud.ini", "slim=1"));
        Game.AddPackage("intro.k3", PackageBuilder("No Intro")
                                        .Set("DefaultInclude", "true")
                                        .BinaryReplace(EngineLibrary, IntroCheck, "84 C0 EB 05 E8"));
        QFile firstSave(profile + Platform::ListFiles(Platform::NativePath(profile)).at(0));
        EXPECT_TRUE(firstSave.open(QIODevice::WriteOnly));
        firstSave.write(Noise(4 * 1024 * 1024, bytes));
        firstSave.close();
        savegames = FolderContents(profile);
        pristine = GameContents();

        // The first run leaves a settings file behind.
        QProcess& program = Launch({"-game=kv5"});
        window = Screen.AwaitWindow(Title);
        Screen.Press(window, Qt::Key_F);
        EXPECT_TRUE(AwaitLog(ListReady));
        Screen.Close(window);
        EXPECT_TRUE(EndsWell(program));
    }

    ~KilledProgram() override
    {
        // What the program did is the first thing to read when a round fails.
        if (HasFailure())
            std::cerr << Log().right(6000).toStdString();
    }

    QMap<QString, QString> GameContents() const
    {
        QMap<QString, QString> contents = FolderContents(Game.Location.Root);
        contents.remove(Records::StateName);
        contents.remove(FillerName);
        return contents;
    }

    /// Starts an edition window and waits until it takes keys.
    QProcess& Start(const QStringList& arguments = {"-game=kv5"})
    {
        const QString& ready = arguments.contains("-saves") ? SavesReady : ListReady;
        const int before = Log().count(ready);
        QProcess& program = Launch(arguments);
        window = Screen.AwaitWindow(Title);
        if (!AwaitLog(ready, before + 1))
            throw Error("The window does not get ready");
        return program;
    }

    /// Presses the keys and waits for the log line; returns how long that took after the last key, in milliseconds.
    qint64 Timed(const std::function<void()>& operation, const QString& done)
    {
        const int before = Log().count(done);
        operation();
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(AwaitLog(done, before + 1)) << done.toStdString();
        std::cout << done.toStdString() << " after " << timer.elapsed() << " ms\n";
        return timer.elapsed();
    }

    /// Starts the operation and kills the program at a random moment of the time that it took before. `done` is the
    /// log line of its end, which tells whether the kill came in time.
    void KillDuring(QProcess& program, const std::function<void()>& operation, qint64 length, const QString& done)
    {
        const qint64 delay = std::uniform_int_distribution<qint64>(0, length * 5 / 4)(random);
        SCOPED_TRACE("killed after " + std::to_string(delay) + " ms");
        const int before = Log().count(done);
        operation();
        QThread::msleep(delay);
        program.kill();
        program.waitForFinished();
        std::cout << "killed after " << delay << " ms, " << (Log().count(done) == before ? "before" : "after")
                  << " the end\n";
    }

    /// Confirms a dialog by the key that the edition's dialogs take.
    void Answer() const { Screen.Press(window, ConfirmKey()); }
    Qt::Key ConfirmKey() const { return EditionWindow::Of(edition.Game).ConfirmKeys(false, false).first(); }
    Qt::Key NameConfirmKey() const { return EditionWindow::Of(edition.Game).ConfirmKeys(true, true).first(); }

    /// Presses the key until the program logs the line: a dialog takes keys only once it has come up.
    void PressUntil(Qt::Key key, const QString& line) const
    {
        const int before = Log().count(line);
        for (int presses = 0; presses < 20; ++presses)
        {
            Screen.Press(window, key);
            for (int waits = 0; waits < 10; ++waits)
            {
                if (Log().count(line) > before)
                    return;
                QThread::msleep(50);
            }
        }
        throw Error("The program does not log " + line);
    }

    void PressInstall() const { Screen.Press(window, Qt::Key_W); }
    void PressRestore() const
    {
        PressUntil(Qt::Key_P, "Restoring patch files...");
        PressUntil(ConfirmKey(), "FAT files were changed");
    }
    void AddSnapshot(const QString& name) const
    {
        Screen.Press(window, Qt::Key_A);
        QThread::msleep(700);
        Screen.Do({"type", "--delay", "5", name});
        Screen.Press(window, NameConfirmKey());
    }

    /// Writes the profile folder's two savegames anew, each large enough that a write-back takes a moment.
    QMap<QString, QString> PlayOn(std::mt19937& bytes) const
    {
        for (const char* name : {"1.save", "2.save"})
        {
            QFile save(profile + name);
            EXPECT_TRUE(save.open(QIODevice::WriteOnly));
            save.write(Noise(4 * 1024 * 1024, bytes));
        }
        return FolderContents(profile);
    }
    void WriteBackFirstSnapshot() const
    {
        // The list takes a click only on a row that the pointer has entered.
        Screen.Do({"mousemove", "--window", window, QString::number(FirstSnapshotRow.x()),
                   QString::number(FirstSnapshotRow.y())});
        QThread::msleep(300);
        Screen.Click(window, FirstSnapshotRow);
        QThread::msleep(700);
        Answer();
    }

    /// Ends the window as its user would, answering what it tells.
    void CloseAndAnswer(QProcess& program) const
    {
        Screen.Close(window);
        for (int presses = 0; presses < 5 && !program.waitForFinished(1000); ++presses)
            Answer();
        EXPECT_TRUE(EndsWell(program));
    }

    /// Restores the game through the window when it is not as it was.
    void RestoreWhenInstalled()
    {
        QProcess& program = Start();
        if (GameContents() != pristine)
        {
            Timed([&] { PressRestore(); }, "Restoring done.");
            Answer();
        }
        CloseAndAnswer(program);
        EXPECT_EQ(GameContents(), pristine);
    }

    QMap<QString, QString> Installed()
    {
        QProcess& program = Start();
        installLength = Timed([&] { PressInstall(); }, "Packages were installed.");
        Answer();
        CloseAndAnswer(program);
        EXPECT_NE(GameContents(), pristine);
        return GameContents();
    }

    QByteArray SettingsFile() const { return Game.Program.Read(edition.SettingsName() + ".xml"); }

    /// The names of the snapshots in the archive, which `unzip` must accept.
    QStringList Snapshots() const
    {
        if (!Platform::FileExists(archive))
            return {};
        EXPECT_TRUE(UnzipAccepts(archive));
        QProcess unzip;
        unzip.start("unzip", {"-p", archive, "saves.xml"});
        unzip.waitForFinished();
        QStringList names;
        const QString index = unzip.readAllStandardOutput();
        for (qsizetype at = 0; (at = index.indexOf("<Save Name=\"", at)) >= 0;)
        {
            at += 12;
            names << index.mid(at, index.indexOf('"', at) - at);
        }
        return names;
    }

    const unsigned seed = unsigned(FromEnvironment("KORVATH_KILL_SEED", int(std::random_device()() >> 1)));
    const int rounds = FromEnvironment("KORVATH_KILL_ROUNDS", 4);
    std::mt19937 random{seed};
    const Edition& edition = Edition::Of(GameType::KV5);
    const QString profile = Game.AddSavegames();
    const QString archive = Game.Program.Path(edition.SavesArchiveName());
    QMap<QString, QString> savegames;
    QMap<QString, QString> pristine;
    QString window;
    qint64 installLength = 0;
    /// What the uninterrupted runs of the killed operations left.
    QMap<QString, QString> installed;
    QByteArray oldSettings;
    QByteArray savedSettings;
    QStringList snapshots;
    /// The profile folder as the snapshot that is written back holds it, and as it is before each write-back.
    QMap<QString, QString> stored;
    QMap<QString, QString> played;
};

/// An operation that a kill interrupts, and what must hold after the kill. A round prepares it, starts a window with
/// its arguments, begins it and kills the window at a random moment of the time that the operation took at its first
/// run, uninterrupted; `run` names the round, for an operation that names what it makes.
class KilledOperations;

struct KilledOperation
{
    const char* Name;
    QStringList Arguments;
    /// Runs it once uninterrupted from the first start, keeps what it left for the checks, and returns how long it
    /// took in milliseconds.
    std::function<qint64(KilledOperations&)> Uninterrupted;
    std::function<void(KilledOperations&)> Prepare;
    std::function<void(KilledOperations&, const QString& run)> Begin;
    /// The log line of its end, which tells whether the kill came in time.
    std::function<QString(const QString& run)> Done;
    /// What the next start or the next run of it must have made of the kill.
    std::function<void(KilledOperations&, const QString& run)> Check;

    friend void PrintTo(const KilledOperation& operation, std::ostream* out) { *out << operation.Name; }
};

class KilledOperations : public KilledProgram, public testing::WithParamInterface<KilledOperation>
{
public:
    static const std::vector<KilledOperation>& Operations();
};

const std::vector<KilledOperation>& KilledOperations::Operations()
{
    using P = KilledOperations;
    const QStringList packages = {"-game=kv5"};
    const QStringList saves = {"-game=kv5", "-saves"};
    static const std::vector<KilledOperation> operations = {
        {
            .Name = "InstallIsUndoneByTheNextStart",
            .Arguments = packages,
            .Uninterrupted =
                [](P& p) {
                    p.installed = p.Installed();
                    p.RestoreWhenInstalled();
                    return p.installLength;
                },
            .Prepare = [](P&) {},
            .Begin = [](P& p, const QString&) { p.PressInstall(); },
            .Done = [](const QString&) { return "Packages were installed."; },
            .Check =
                [](P& p, const QString&) {
                    QProcess& program = p.Start();
                    EXPECT_THAT(p.GameContents(), testing::AnyOf(p.pristine, p.installed));
                    p.CloseAndAnswer(program);
                    p.RestoreWhenInstalled();
                },
        },
        {
            .Name = "RestoreIsFinishedByTheNextOne",
            .Arguments = packages,
            .Uninterrupted =
                [](P& p) {
                    p.Installed();
                    QProcess& program = p.Start();
                    const qint64 length = p.Timed([&] { p.PressRestore(); }, "Restoring done.");
                    p.Answer();
                    p.CloseAndAnswer(program);
                    return length;
                },
            .Prepare = [](P& p) { p.Installed(); },
            .Begin = [](P& p, const QString&) { p.PressRestore(); },
            .Done = [](const QString&) { return "Restoring done."; },
            .Check = [](P& p, const QString&) { p.RestoreWhenInstalled(); },
        },
        {
            .Name = "SaveOfTheSettingsLeavesTheOldOrTheNewFile",
            .Arguments = packages,
            .Uninterrupted =
                [](P& p) {
                    // Written by hand, so that the program's own save differs from it.
                    p.oldSettings = p.SettingsFile().replace("><", ">\n<");
                    EXPECT_NE(p.oldSettings, p.SettingsFile());
                    p.Game.Program.Write(p.edition.SettingsName() + ".xml", p.oldSettings);
                    QProcess& program = p.Start();
                    const qint64 length = p.Timed([&] { p.Screen.Close(p.window); }, "Proper Mod Installer exit.");
                    EXPECT_TRUE(EndsWell(program));
                    p.savedSettings = p.SettingsFile();
                    EXPECT_NE(p.savedSettings, p.oldSettings);
                    return length;
                },
            .Prepare = [](P& p) { p.Game.Program.Write(p.edition.SettingsName() + ".xml", p.oldSettings); },
            .Begin = [](P& p, const QString&) { p.Screen.Close(p.window); },
            .Done = [](const QString&) { return "Proper Mod Installer exit."; },
            .Check =
                [](P& p, const QString&) {
                    EXPECT_THAT(p.SettingsFile(), testing::AnyOf(p.oldSettings, p.savedSettings));
                },
        },
        {
            .Name = "SnapshotLeavesTheArchiveWithOrWithoutIt",
            .Arguments = saves,
            .Uninterrupted =
                [saves](P& p) {
                    QProcess& program = p.Start(saves);
                    const qint64 length = p.Timed([&] { p.AddSnapshot("first"); }, "Added new savegame file first");
                    p.CloseAndAnswer(program);
                    p.snapshots = p.Snapshots();
                    EXPECT_EQ(p.snapshots, QStringList{"first"});
                    return length;
                },
            .Prepare = [](P&) {},
            .Begin = [](P& p, const QString& run) { p.AddSnapshot(run); },
            .Done = [](const QString& run) { return "Added new savegame file " + run; },
            .Check =
                [](P& p, const QString& run) {
                    const QStringList after = p.Snapshots();
                    EXPECT_THAT(after, testing::AnyOf(p.snapshots, QStringList(p.snapshots) << run));
                    p.snapshots = after;
                    EXPECT_EQ(FolderContents(p.profile), p.savegames);
                },
        },
        {
            .Name = "WriteBackLeavesTheProfileWhollyOldOrWhollyNew",
            .Arguments = saves,
            .Uninterrupted =
                [saves](P& p) {
                    std::mt19937 bytes(p.seed);
                    p.stored = p.PlayOn(bytes);
                    QProcess& program = p.Start(saves);
                    p.Timed([&] { p.AddSnapshot("whole"); }, "Added new savegame file whole");
                    p.played = p.PlayOn(bytes);
                    const qint64 length = p.Timed([&] { p.WriteBackFirstSnapshot(); }, "Applied savegame file whole");
                    p.CloseAndAnswer(program);
                    EXPECT_EQ(FolderContents(p.profile), p.stored);
                    return length;
                },
            .Prepare =
                [](P& p) {
                    std::mt19937 bytes(p.seed);
                    p.PlayOn(bytes);
                    EXPECT_EQ(p.PlayOn(bytes), p.played);
                },
            .Begin = [](P& p, const QString&) { p.WriteBackFirstSnapshot(); },
            .Done = [](const QString&) { return "Applied savegame file whole"; },
            .Check =
                [saves](P& p, const QString&) {
                    p.CloseAndAnswer(p.Start(saves));
                    EXPECT_THAT(FolderContents(p.profile), testing::AnyOf(p.played, p.stored));
                },
        },
    };
    return operations;
}

TEST_P(KilledOperations, AKilled)
{
    const KilledOperation& operation = GetParam();
    const qint64 length = operation.Uninterrupted(*this);
    for (int round = 0; round < rounds && !HasFailure(); ++round)
    {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round));
        const QString run = "round" + QString::number(round);
        operation.Prepare(*this);
        KillDuring(
            Start(operation.Arguments), [&] { operation.Begin(*this, run); }, length, operation.Done(run));
        operation.Check(*this, run);
    }
    // What a kill left half-written, the next start removes.
    CloseAndAnswer(Start());
    const QDir folder(Game.Program.Path());
    EXPECT_THAT(folder.entryList({"*.unfinished"}, QDir::Files | QDir::Hidden), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Kills, KilledOperations, testing::ValuesIn(KilledOperations::Operations()),
                         [](const testing::TestParamInfo<KilledOperation>& info) { return info.param.Name; });

TEST_F(KilledProgram, AnInstallOrARestoreThatDoesNotFitLeavesTheGameWhole)
{
    const SmallDisk disk(Game.Location.Root);
    if (!disk.Problem.isEmpty())
        GTEST_SKIP() << disk.Problem.toStdString();
    {
        SCOPED_TRACE("an install that does not fit");
        disk.Leave(64 * 1024);
        QProcess& program = Start();
        Timed([&] { PressInstall(); }, "Packages weren't installed.");
        EXPECT_TRUE(Log().contains("No space left on device"));
        Answer();
        CloseAndAnswer(program);
        EXPECT_EQ(GameContents(), pristine);
    }
    {
        SCOPED_TRACE("a restore that does not fit");
        disk.Free();
        Installed();
        disk.Leave(0);
        QProcess& program = Start();
        Timed([&] { PressRestore(); }, "Error when restoring the game!");
        Answer();
        CloseAndAnswer(program);
        disk.Free();
        RestoreWhenInstalled();
    }
}

TEST_F(KilledProgram, ASnapshotOrSettingsThatDoNotFitLoseNothing)
{
    {
        QProcess& program = Start({"-game=kv5", "-saves"});
        Timed([&] { AddSnapshot("kept"); }, "Added new savegame file kept");
        CloseAndAnswer(program);
    }
    const QStringList snapshots = Snapshots();
    const QByteArray settings = SettingsFile();

    const SmallDisk disk(Game.Program.Path());
    if (!disk.Problem.isEmpty())
        GTEST_SKIP() << disk.Problem.toStdString();
    {
        SCOPED_TRACE("a snapshot that does not fit");
        // Every start copies the archive and the settings into a dated backup, and ends silently when it cannot.
        QProcess& program = Start({"-game=kv5", "-saves"});
        disk.Leave(1024 * 1024);
        Timed([&] { AddSnapshot("lost"); }, "Can't store saves!");
        Answer();
        CloseAndAnswer(program);
        EXPECT_EQ(Snapshots(), snapshots);
        EXPECT_EQ(FolderContents(profile), savegames);
    }
    {
        SCOPED_TRACE("settings that do not fit");
        Game.Program.Write(edition.SettingsName() + ".xml", QByteArray(settings).replace("><", ">\n<"));
        const QByteArray reformatted = SettingsFile();
        disk.Free();
        QProcess& program = Start();
        // Not even the log has room now.
        disk.Leave(0);
        Screen.Close(window);
        EXPECT_FALSE(program.waitForFinished(2000)) << "the window waits while it tells that the save failed";
        for (int presses = 0; presses < 5 && !program.waitForFinished(1000); ++presses)
            Answer();
        EXPECT_TRUE(EndsWell(program));
        EXPECT_EQ(SettingsFile(), reformatted);
        disk.Free();
    }
    EXPECT_EQ(Snapshots(), snapshots);
}
} // namespace
