/*
 * Runs whole installs of the program's core on a sample game. The constructor prepares the game
 * and keeps its state in `Original`. A test can then add packages, choose among them with Select,
 * run Install, and compare a new Snapshot with `Original`.
 */
#include "tests/support/TestInstall.h"

#include "ModInstallerDataCore/formats/Md5.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

#include <QDirIterator>

using namespace SampleGames;

TestInstall::TestInstall(GameType game) : TestInstall(StandardContents(game)) {}

TestInstall::TestInstall(const GameContents& contents) : TestGame(contents), Core(contents.Game)
{
    // Written before the snapshot, so that `Original` includes it. AddPackageOfEveryKind targets
    // the same file in other capitals.
    Write("bin/Launcher.cfg", "mods=0");
    Original = Snapshot();
    // This flag is static, so a cancellation in an earlier test of the process would carry over.
    CoreClass::UserCancelled = false;
    Core.PatchFile = Location.PatchFile;
    Core.ThreadsVerifyDll = Core.ThreadsVerifyDat = Core.ThreadsPackages = Core.ThreadsPacking = 4;
}

void TestInstall::Select(const QStringList& fileNames)
{
    Core.LoadPackagesC();
    // Works both ways: packages that are not named are switched off, and a name that no package
    // has is passed over.
    for (const auto& package : Core.Packages)
        package->SetIncluded(fileNames.contains(package->LoadData.FileName));
}

PackResult TestInstall::Install(bool credits)
{
    // Packing starts only after the verification has passed; any other result is thrown as its
    // number.
    if (const VerifyResult result = Core.VerifyPatchFiles(Core.GetDATEditList()); result != VerifyResult::Passed)
        throw Error(QString("The verification gave %1.").arg(int(result)));
    return Core.Pack(credits);
}

QString TestInstall::AddPackageOfEveryKind(const QString& fileName, int flavour) const
{
    // `flavour` must be a single digit, as it completes a hex byte below: 2 gives "84 C0 EB 02
    // E8", whereas 12 would give a byte of three digits. Two flavours share all targets but
    // "new.ini", so their packages overlap.
    const QByteArray digit = QByteArray::number(flavour);
    return AddPackage(
        fileName,
        PackageBuilder("Flavour " + digit)
            .File(SkyFile, "sky " + digit)
            .File(HudFile, "hud " + digit, {{"Archive", CommonArchive}})
            .ExternalFile("BIN\\launcher.CFG", "mods=" + digit + digit)
            .ExternalFile("mods\\flavour" + digit + "\\new.ini", "new " + digit)
            .Child("rules", PackageBuilder().Replace(RulesFile, RuleNodes("CarryWeight", digit)))
            .Child("intro", PackageBuilder().BinaryReplace(EngineLibrary, IntroCheck, "84 C0 EB 0" + digit + " E8")));
}

QStringList TestInstall::Snapshot() const
{
    QStringList lines;
    QDirIterator entries(Location.Root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
    {
        const QFileInfo entry = entries.nextFileInfo();
        // The state file is left out in whichever folder it lies, so it never counts as a
        // difference.
        if (entry.fileName() != Records::StateName)
            lines << QString("%1 %2 %3")
                         .arg(entry.filePath().mid(Location.Root.size()),
                              QString::number(entry.permissions().toInt(), 16),
                              entry.isFile() ? Md5::Text(Md5::OfFile(entry.filePath())) : "folder");
    }
    // QDirIterator promises no order, so equal folders give equal lists only once sorted.
    lines.sort();
    return lines;
}

QByteArray TestInstall::Read(const QString& relative) const
{
    return Platform::ReadFile(Path(relative));
}

void TestInstall::Write(const QString& relative, const QByteArray& bytes) const
{
    Platform::CreateFolder(Platform::FolderOf(Path(relative)));
    Platform::ReplaceFile(Path(relative), bytes);
}
