#pragma once

#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/game/GameFolder.h"
#include "ModInstallerDataCore/game/GameLocation.h"
#include "ModInstallerDataCore/game/Records.h"
#include "ModInstallerDataCore/game/VerifyResult.h"
#include "ModInstallerDataCore/packages/containers/ModPack.h"
#include "ModInstallerDataCore/packages/install/PackResult.h"
#include "ModInstallerDataCore/packages/model/Language.h"
#include "ModInstallerDataCore/packages/model/Package.h"
#include "ModInstallerDataCore/packages/replace/ReplacerEngine.h"

#include <QHash>

#include <atomic>

/// The install engine of one edition: the front of game/ and packages/. It shows nothing; results are codes and fields.
/// An operation may run on any thread, and its fields are read before it starts and after it has ended.
class CoreClass
{
public:
    /// Also moves the edition's modpacks from the program folder into the package folder.
    explicit CoreClass(GameType game);

    static inline const QString& BinFolder = Edition::BinFolder;
    static constexpr QChar PathSeparator = u'\\';
    static inline const QString& DevNote = Logging::DevNote;
    static inline const QString ObjectTemplatesFile = QStringLiteral("generated\\nomadobjecttemplates_rt.kvb");
    /// The identifiers that the root name of an info document may carry as a suffix.
    static QStringList IssuerIds();

    /// Set by the loading dialog's cancel button; the workers stop at their next look at it.
    static inline std::atomic<bool> UserCancelled = false;

    // The edition

    const Edition& GameEdition;
    const GameType Game = GameEdition.Game;
    const QString EditionCode = GameEdition.Code;
    const QString EditionTitle = GameEdition.Title;
    const QString GameExe = GameEdition.GameExe;
    const QString PatchName = GameEdition.PatchName;
    const QString DataFolder = Edition::DataFolder;
    /// Below the program folder, without a trailing separator.
    const QString PackagesFolder = GameEdition.PackagesFolder();
    /// Empty when no version of the game is supported.
    const QString SupportedVersion;

    /// The full path of the package folder, with a trailing separator.
    Platform::NativePath PackagesPath() const;

    // Set by the controller

    QString AssetFolder;
    /// The full path of the patch archive's index. Every other path of the game is derived from it.
    QString PatchFile;
    QString PatchFileLinux;
    std::vector<LanguageClass> LanguageList;
    int ThreadsVerifyDll = 1;
    int ThreadsVerifyDat = 1;
    int ThreadsPackages = 1;
    int ThreadsPacking = 1;

    // The game

    /// None unless `PatchFile` has the form of the edition's patch archive.
    std::optional<GameFolder> LocatedGame() const { return GameFolder::FromPatchFile(GameEdition, PatchFile); }
    /// Throws instead.
    GameFolder RequiredGame() const;

    /// Logs a bad location; the caller tells the user and ends the process.
    LaunchLocation DetectLaunchLocation() const;
    QString FindAndGetGameID() const;
    bool WritePermissionA() const;

    /// Checks the binaries, the patch archive, every archive with a backup and those of `editList`.
    VerifyResult VerifyPatchFiles(const QStringList& editList = {});
    /// True only after a verification that passed. A worker sets it, the UI thread reads it.
    std::atomic<bool> ReadyToPack = false;

    /// Empty when the archive has no such file. `indexPath` may name the backup of an index.
    QByteArray GetFileFromDat(const QString& indexPath, const QString& gamePath) const;

    enum class StateOp
    {
        Read = 0,
        WriteInstalled = 1,
        WriteInstalling = 2
    };
    InstallState InstallStateOp(StateOp op) const;

    enum class BinaryBackupOp
    {
        AnyExists = 0,
        Restore = 1
    };
    bool RestoreBinaryBackup(BinaryBackupOp op) const;
    static void RestoreOnlyZentBakBackup(const QString& backup, const QString& dataFile, const QString& indexFile);

    enum class SkipPackOp
    {
        Delete = 2
    };
    static void CreateSkipPack(SkipPackOp op, const QString& path);

    void KV4PatchFix(bool enable) const;

    // The package list

    /// By package file name. When there is any, a loaded package is included exactly when its name maps to true.
    QHash<QString, bool> SavedIncludes;
    /// By package file name and option ID.
    QHash<QString, QHash<QString, int>> SavedOptionIndexes;

    /// Replaces `Packages`, verifies the selection, and appends the names of unusable files to the three lists below.
    void LoadPackagesC();
    PackageList Packages;
    /// Each is joined by ", ".
    QString ErrorPackages;
    QString DifferentGamePackages;
    QString ParentDirPackages;

    /// Reads only the header. Throws for a file that is no modpack.
    static ModPackInfo ParseModPack(const Platform::FilePath& path);

    // The selection

    /// Works out `SelectState` and `DependencyMissing` of every package, and `SelectionValid`.
    void VerifySelectedPackages();
    bool SelectionValid = true;

    /// Replaces the selection by a preset's and returns the ", "-joined file names that are not loaded.
    /// A malformed preset throws `FormatError` and changes nothing.
    QString PresetImportRead(const MIXElement& root);

    // Installing

    /// The archives that the selection writes to; none when it is not valid.
    QStringList GetDATEditList();
    PackResult Pack(bool packCredits);
    ReplacerEngine Replacer;

    enum class RecordOp
    {
        Write = 0,
        Delete = 1
    };
    void InstalledPackagesOps(RecordOp op) const;
};
