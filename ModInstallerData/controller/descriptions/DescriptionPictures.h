#pragma once

#include <QSet>
#include <QString>

#include <mutex>

struct PackageLoadData;

/// Puts the pictures that descriptions name into the temp folder, each once a run. Safe from any thread.
class DescriptionPictures
{
public:
    /// A package's picture is read whole, and a real one has some MiB at most.
    static constexpr qint64 LargestPicture = 64 << 20;

    explicit DescriptionPictures(QString tempFolder) : tempFolder(std::move(tempFolder)) {}

    /// The extracted file; or, when the package has not exactly one file of that name in any folder or that file is
    /// larger than `LargestPicture`, the name itself.
    /// Throws when the package cannot be read.
    QString LoadImageFromPackageToFile(const QString& name, const PackageLoadData& source);

    /// The copy of the edition's picture frame; or, when there is no such resource, its name.
    QString LoadImageFromResourcesToFile(const QString& resource);

private:
    bool IsExtracted(const QString& path);
    void Store(const QString& path, const QByteArray& bytes);

    const QString tempFolder;
    std::mutex mutex;
    QSet<QString> tempFiles;
};
