/*
 * Loads an outside document in stages, each of which can refuse it before the costlier next one:
 * the file is measured, read, measured again, its markup counted, and only then is the tree built.
 */
#include "ModInstallerDataCore/formats/DocumentLimits.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"

#include <QFile>

#include <algorithm>

void DocumentLimits::CheckStatedSize(const QString& what, qint64 statedSize)
{
    if (statedSize > Bytes)
        throw FormatError(what + " is larger than " + QString::number(Bytes >> 20) + " MiB");
}

MIXDocument DocumentLimits::Parse(const QString& what, const QByteArray& bytes)
{
    // A closing tag and an "=" inside plain text count too, so the total is an upper estimate.
    const qint64 markup = std::count(bytes.begin(), bytes.end(), '<') + std::count(bytes.begin(), bytes.end(), '=');
    if (markup > Markup)
        throw FormatError(what + " has more than " + QString::number(Markup) + " elements and attributes");
    return MIXDocument::Load(bytes);
}

MIXDocument DocumentLimits::Load(const Platform::FilePath& path)
{
    const QString& shown = path.Shown();
    const std::unique_ptr<QFile> file = Platform::OpenForReading(path);
    CheckStatedSize(shown, file->size());
    // In case the file grows meanwhile.
    const QByteArray bytes = file->read(Bytes + 1);
    if (file->error() != QFile::NoError)
        throw IoError("Cannot read " + shown + ": " + file->errorString());
    // A file that grew past the limit yields 16,777,217 bytes and fails here, rather than being
    // parsed cut short.
    CheckStatedSize(shown, bytes.size());
    return Parse(shown, bytes);
}
