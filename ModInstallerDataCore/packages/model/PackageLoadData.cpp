/*
 * Works out the file to open: a full path stands alone, a modpack member leads to the modpack in
 * Directory, and a loose file lies below Directory.
 */
#include "ModInstallerDataCore/packages/model/PackageLoadData.h"

#include "ModInstallerDataCore/formats/ProgramFolder.h"

Platform::FilePath PackageLoadData::Path() const
{
    if (IsFullPath)
        return FullPathIsNative ? Platform::FilePath(Platform::NativePath(FileName)) : Platform::FilePath(FileName);
    const Platform::NativePath location = Platform::NativePath(ModInstallerDataCore::Helpers::BaseDir()) + Directory;
    return InModpack ? location : location + '/' + FileName;
}
