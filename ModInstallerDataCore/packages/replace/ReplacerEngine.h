#pragma once

#include "ModInstallerDataCore/packages/model/Package.h"

#include <atomic>
#include <mutex>

/// Edits the game's binary object files for the packages that target them, and keeps what went wrong for the message.
/// Several threads may work on different files at once; the two result fields are for reading afterwards.
class ReplacerEngine
{
public:
    struct Edit
    {
        const Package* Owner;
        const PkgReplace* Replace;
    };

    /// What keeps a package from the game's file.
    enum class Problem
    {
        /// An object, a field or a byte pattern is not there, or a node does not fit the file.
        DoesNotFit,
        /// The package writes to an archive that the game does not have.
        NoSuchArchive,
        /// The package holds a file larger than the game can take.
        TooLarge,
        /// The package's file is not the one that the list read: another took its name, or it was written again.
        Changed,
        /// The package does not have the checksum that its modpack claims.
        Damaged,
        /// The package writes an external file where the game has a folder, or another package makes one.
        FolderInTheWay
    };

    struct Failure
    {
        QString PackageName;
        QString GameFile;
        Problem Kind = Problem::DoesNotFit;
    };

    /// The file after all `edits`, in their order and with their option markers filled in. None when cancelled, or
    /// after a failure, which is then logged and kept in one of the two fields.
    std::optional<QByteArray> ReplacePackage_ProccessOnFile(const QString& gameFile, QByteArrayView original,
                                                            const std::vector<Edit>& edits,
                                                            const std::atomic<bool>& cancelled);

    /// For a file or a byte pattern that is found nowhere. The first error stays.
    void ReportError(const Package& package, const QString& gameFile, const QString& reason,
                     Problem kind = Problem::DoesNotFit);

    void ClearResults();

    /// Package names, possibly repeated.
    QStringList DuplicateIdPackages;
    std::optional<Failure> ReplaceError;

private:
    std::mutex resultsMutex;
};
