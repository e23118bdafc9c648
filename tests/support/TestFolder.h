#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

/// A folder that lives as long as a test. It lies in the user's cache folder, as the program refuses to run below
/// "tmp".
class TestFolder
{
public:
    TestFolder();

    /// The full path of `relative`; the folder itself with a trailing separator by default.
    QString Path(const QString& relative = {}) const;

    /// Creates the folders on the way, and returns the full path.
    QString Write(const QString& relative, const QByteArray& bytes) const;
    QByteArray Read(const QString& relative) const;
    /// The file of exactly this name, in which "\\" is no separator. Empty when it is missing.
    QByteArray ReadExactly(const QString& relative) const;

private:
    QTemporaryDir folder;
};

/// A `TestFolder` with an empty "bin", which is the program folder of this process from now on.
class TestProgramFolder : public TestFolder
{
public:
    TestProgramFolder();

    /// Everything logged so far.
    QString Log() const;

private:
    /// Stands in for the user's home, cache and runtime folders, so that tests meet neither each other nor real games.
    TestFolder home;
};

/// The MD5 of every file below a folder by its relative name, to compare a folder before and after.
QMap<QString, QString> FolderContents(const QString& folder);
