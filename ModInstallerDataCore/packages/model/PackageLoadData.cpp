#include "ModInstallerDataCore/packages/model/PackageLoadData.h"

#include "ModInstallerDataCore/formats/Helpers.h"

QString PackageLoadData::Path() const
{
    if (IsFullPath)
        return FileName;
    const QString location = ModInstallerDataCore::Helpers::BaseDir() + Directory;
    return InModpack ? location : location + u'/' + FileName;
}
