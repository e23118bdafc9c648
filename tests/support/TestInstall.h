#pragma once

#include "ModInstallerDataCore/CoreClass.h"
#include "tests/support/TestGame.h"

/// A sample game with an engine that has located it.
class TestInstall : public TestGame
{
public:
    explicit TestInstall(GameType game = GameType::KV5);
    explicit TestInstall(const SampleGames::GameContents& contents);

    CoreClass Core;

    /// Loads the package folder with exactly these files included.
    void Select(const QStringList& fileNames);
    /// Verifies and installs the selection as the controller does. Throws when the verification fails.
    PackResult Install(bool credits = false);

    /// Adds a package that changes one thing of every kind: two archives, an object file, a binary, a file of the
    /// game's folder and a new one in a new folder. `flavour` is a digit that goes into every change.
    QString AddPackageOfEveryKind(const QString& fileName, int flavour) const;

    /// Every file and folder of the game with its permissions and MD5, the install state aside.
    QStringList Snapshot() const;
    /// The snapshot of the game as it was made.
    QStringList Original;

    /// Files by their path below the game's root, with "/".
    QString Path(const QString& relative) const { return Location.Root + relative; }
    QByteArray Read(const QString& relative) const;
    void Write(const QString& relative, const QByteArray& bytes) const;
};
