#pragma once

#include "ModInstallerData/editors/values/EditorEntry.h"

class GameData;

/// The numbers are the tags of the buttons that choose an editor.
enum class EditorKind
{
    Rewards = 0,
    Weapons = 1,
    Sights = 2
};

struct EditorTexts
{
    Text Title;
    /// None for an editor that opens at once.
    std::optional<Text> Loading;
    Text GameFileMissing;
    Text Saved;
    Text DeleteTitle;
    Text DeleteQuestion;
};

/// Everything in which one editor differs from the others.
struct EditorDefinition
{
    static const EditorDefinition& Of(EditorKind kind);

    // For the log.
    QString LogName;
    QString RowNoun;
    QString SourceName;

    QString PackageFile;
    QString PackageName;
    /// The package's only-one group, if it has one.
    QString OnlyOne = {};
    /// The file that holds every row as an object `RowObject`. Empty where each row is a file of its own.
    QString GameFile = {};
    quint32 RowObject = 0;

    EditorTexts Texts;
    QString NameTag;
    Text NameHelp;
    std::span<const EditorColumn> Columns;

    /// The rows with the game's values, in the order of the list.
    EditorEntries (*ReadGame)(const GameData& game);

    void Log(const QString& event) const;
};

const EditorDefinition& RewardEditor();
const EditorDefinition& WeaponEditor();
const EditorDefinition& SightEditor();

/// What explains the column with exactly this tag, in any editor.
std::optional<Text> EditorColumnHelp(const QString& tag);
