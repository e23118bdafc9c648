/*
 * Answers questions about the system: where private files go, which certificates count, how many
 * threads to run. The folders that it returns are checked for their owner before use, and the name
 * of the temp subfolder is the one state kept between calls.
 */
#include "ModInstallerDataCore/platform/System.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Posix.h"

#include <QStandardPaths>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

namespace Platform
{
namespace
{
QString tempSubfolder;

bool IsOwnFolder(const QString& path)
{
    // `lstat` does not follow links, so a link counts as no folder even when it leads to one of
    // this user's.
    struct stat status = {};
    return ::lstat(Posix::Encoded(path), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
}

QString PrivateFolder(const QString& path)
{
    CreateFolder(path);
    // The folder may have existed before, so its owner is checked even after `CreateFolder`, and
    // before `chmod`, which would follow a link.
    if (!IsOwnFolder(path))
        throw IoError(QString("%1 is not a folder of this user's").arg(path));
    ::chmod(Posix::Encoded(path), 0700);
    return path + '/';
}

QString ProgramFolderIn(const QString& userFolder)
{
    return PrivateFolder(userFolder + "/KorvathModInstaller");
}

QString CacheFolder()
{
    return ProgramFolderIn(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
}
} // namespace

QString TempFolder()
{
    const QString shared = PrivateFolder(CacheFolder() + "ModInstallerTemp");
    // The subfolder "a" gives a path that ends in "ModInstallerTemp/a/".
    return tempSubfolder.isEmpty() ? shared : PrivateFolder(shared + tempSubfolder);
}

void SetTempSubfolder(const QString& name)
{
    tempSubfolder = name;
}

QString RuntimeFolder()
{
    const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return IsOwnFolder(session) ? ProgramFolderIn(session) : CacheFolder();
}

QStringList RequiredNativeLibraries()
{
    // Here the system provides them all.
    return {};
}

QString TrustStoreOverride()
{
    return qEnvironmentVariable("SSL_CERT_FILE");
}

int ProcessorCount()
{
    return QThread::idealThreadCount();
}
} // namespace Platform
