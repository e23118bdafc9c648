#pragma once

#include "ModInstallerDataCore/game/GameFiles.h"
#include "ModInstallerDataCore/packages/model/Language.h"
#include "ModInstallerDataCore/packages/model/Package.h"

#include <condition_variable>
#include <mutex>

enum class LoadOutcome
{
    Loaded,
    Damaged,
    ForOtherGame,
    /// It names a modpack other than the one that it was read from.
    OutsideItsModPack
};

struct LoadedFile
{
    LoadOutcome Outcome = LoadOutcome::Damaged;
    /// Named before unnamed, then by entry name. None unless the file was loaded.
    PackageList Packages;
};

/// Reads the packages of an edition's package files, on any number of threads.
class PackageFileLoader
{
public:
    /// Takes the known game files, the issuer identifiers and the translations as they are now.
    explicit PackageFileLoader(const Edition& edition);

    /// Never throws: the reason why a file is unusable goes to the log.
    LoadedFile Load(const PackageLoadData& loadData) const;

private:
    /// The bytes of info documents that the threads hold at once, whatever their number: the largest that one file
    /// may have. Small ones load side by side, a large one waits for the others.
    class DocumentBudget
    {
    public:
        explicit DocumentBudget(qint64 bytes) : left(bytes) {}

        /// Waits until `bytes` are free, and keeps them until the returned object goes.
        std::shared_ptr<void> Take(qint64 bytes);

    private:
        qint64 left;
        std::mutex mutex;
        std::condition_variable freed;
    };

    LoadedFile Read(const PackageLoadData& loadData) const;

    const Edition& edition;
    const GameFiles gameFiles;
    const QStringList issuerIds;
    const LanguagePackageTexts::Table translations;
    mutable DocumentBudget documentBudget;
};
