/*
 * Gives tests folders of their own below one root in the cache folder, and points the process's
 * environment at them. The root is fixed when the first TestFolder is built, which comes before
 * TestProgramFolder's body changes HOME and XDG_CACHE_HOME, so later folders still land below the
 * same root. The environment and the program folder are process-wide and stay set until the next
 * TestProgramFolder.
 */
#include "tests/support/TestFolder.h"

#include "ModInstallerDataCore/formats/Md5.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"

#include <QDir>
#include <QStandardPaths>

namespace
{
/// Kept from the first call, before a test points the cache folder elsewhere.
const QString& TestsRoot()
{
    static const QString root =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/KorvathModInstallerTests/";
    QDir().mkpath(root);
    return root;
}
} // namespace

TestFolder::TestFolder() : folder(TestsRoot() + "Test-XXXXXX")
{
    if (!folder.isValid())
        throw IoError(folder.errorString());
}

QString TestFolder::Path(const QString& relative) const
{
    return folder.path() + '/' + relative;
}

QString TestFolder::Write(const QString& relative, const QByteArray& bytes) const
{
    QFile file(Path(relative));
    QDir().mkpath(QFileInfo(file).path());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw IoError(file.fileName() + ": " + file.errorString());
    return file.fileName();
}

QByteArray TestFolder::Read(const QString& relative) const
{
    return Platform::ReadFile(Path(relative));
}

QByteArray TestFolder::ReadExactly(const QString& relative) const
{
    QFile file(Path(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TestProgramFolder::TestProgramFolder()
{
    QDir().mkpath(Path("bin"));
    ModInstallerDataCore::Helpers::UseProgramFolder(Path());

    // Path() ends with a separator, which is cut off here.
    const QByteArray homePath = QFile::encodeName(home.Path()).chopped(1);
    qputenv("HOME", homePath);
    qputenv("XDG_CACHE_HOME", homePath + "/.cache");
    qputenv("XDG_RUNTIME_DIR", homePath);
    // A prefix below the tests' root may stay; one from the user's environment could lead to real
    // games.
    if (!qEnvironmentVariable("WINEPREFIX").startsWith(TestsRoot()))
        qunsetenv("WINEPREFIX");
}

QString TestProgramFolder::Log() const
{
    QString log;
    // Sorted by name, so that several logs are joined in a fixed order.
    for (const QString& name : QDir(Path("logs")).entryList({"*-*.log"}, QDir::Files, QDir::Name))
        log += QString::fromUtf8(Read("logs/" + name));
    return log;
}

QMap<QString, QString> FolderContents(const QString& folder)
{
    QMap<QString, QString> contents;
    for (const QString& name : Platform::ListFiles(Platform::NativePath(folder), Platform::Depth::Recursive))
        contents.insert(name, Md5::Text(Md5::OfFile(folder + '/' + name)));
    return contents;
}
