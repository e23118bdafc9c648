/*
 * Copies pictures from packages and from the program's resources into the temp folder and returns
 * their paths. Each request works out a target path, returns it if this object has already stored
 * that file, and otherwise reads and stores the picture. The mutex guards the set of stored paths
 * and the writing, but not the reading of a package.
 */
#include "ModInstallerData/controller/descriptions/DescriptionPictures.h"

#include "ModInstallerDataCore/formats/Hashes.h"
#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/packages/containers/PackageArchive.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

#include <QResource>

#include <algorithm>

namespace
{
QString HashText(const QString& text)
{
    return QString::number(CRC32::Hash(text));
}
} // namespace

QString DescriptionPictures::LoadImageFromPackageToFile(const QString& name, const PackageLoadData& source)
{
    // The hash takes the name as written, while the search below ignores case and outer blanks, so
    // two spellings of one picture give two files. The package's name keeps equal picture names
    // from different packages apart.
    const QString target = tempFolder + "tmp" + HashText(name) + HashText(source.FileName);
    if (IsExtracted(target))
        return target;

    const auto archive = PackageArchive::LoadArchive(source);
    const auto isWanted = [wanted = name.trimmed().toLower()](const PackageArchiveEntry& entry) {
        return entry.Name.toLower() == wanted;
    };
    // A name that occurs in several folders is ambiguous and counts as not found. Past this check,
    // the search below must succeed.
    if (std::ranges::count_if(archive->Entries(), isWanted) != 1)
    {
        Logging::Write("Picture " + name + " was not found in " + source.FileName);
        return name;
    }
    const PackageArchiveEntry& picture = *std::ranges::find_if(archive->Entries(), isWanted);
    // The stated size is checked before anything is read, and the same limit goes to the read
    // itself.
    if (picture.Size > LargestPicture)
    {
        Logging::Write("Picture " + picture.FullName + " of " + source.FileName + " is larger than " +
                       QString::number(LargestPicture >> 20) + " MiB, so it is not shown");
        return name;
    }
    Store(target, picture.Read(LargestPicture));
    return target;
}

QString DescriptionPictures::LoadImageFromResourcesToFile(const QString& resource)
{
    const QResource picture(resource);
    if (!picture.isValid())
        return Platform::FileNameOf(resource);

    // The target does not depend on the resource, so one object can serve only one frame.
    // DescriptionPages asks for the same one each time, as its edition is fixed.
    const QString target = tempFolder + "tmp" + HashText("hdrpic");
    if (!IsExtracted(target))
        Store(target, picture.uncompressedData());
    return target;
}

bool DescriptionPictures::IsExtracted(const QString& path)
{
    // Both conditions are needed: a file left by an earlier run is not in the set and gets written
    // anew.
    const std::lock_guard lock(mutex);
    // The folder is a cache, which the user or the system may clear at any time.
    return tempFiles.contains(path) && Platform::FileExists(path);
}

void DescriptionPictures::Store(const QString& path, const QByteArray& bytes)
{
    const std::lock_guard lock(mutex);
    // The path is noted only after the write, so a write that throws does not leave it marked as
    // stored.
    Platform::ReplaceFile(path, bytes);
    tempFiles.insert(path);
}
