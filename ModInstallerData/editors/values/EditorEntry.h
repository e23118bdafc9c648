#pragma once

#include "ModInstallerData/controller/texts/TextIds.h"
#include "ModInstallerData/editors/values/NumberText.h"
#include "ModInstallerDataCore/formats/GameType.h"

#include <memory>
#include <span>
#include <vector>

class BinaryObject;
class MIXElement;

/// One value of an editor's rows, and where it lies below the row's object in the game file and in the package.
struct EditorColumn
{
    /// What the column's cells report when the pointer enters them.
    QString Tag;
    Text Help;
    NumberType Type;
    /// The value is the first field `Field` in or below the first object `Object`.
    quint32 Object;
    quint32 Field;
    /// Empty for every edition that has the editor.
    std::vector<GameType> OnlyIn = {};

    /// An `Object` that leaves the place open.
    static constexpr quint32 AnyObject = 0;
    /// An `Object` for a value that the row's own class reads.
    static constexpr quint32 ReadByRow = 1;

    bool IsShownIn(GameType game) const;
};

struct EditorValue
{
    QString Current = QStringLiteral("0");
    /// The game's value. None for a value from the package, which so stays in it at every save.
    std::optional<QString> Default = Current;

    bool IsChanged() const { return !Default || !NumberText::Equal(Current, *Default); }
    void SetFromGame(const QString& value) { Default = Current = value; }
    void SetFromPackage(const QString& value);
};

/// One row of an editor. Each editor has a class of its own, which knows the nodes that change the row in the game.
class EditorEntry
{
public:
    /// Reads the values of the row's object in the game file; one that is missing is 0. Throws `FormatError`.
    EditorEntry(std::span<const EditorColumn> columns, QString id, const QString& name, const BinaryObject& object);
    virtual ~EditorEntry() = default;
    Q_DISABLE_COPY_MOVE(EditorEntry)

    const std::span<const EditorColumn> Columns;
    /// What identifies the row's node in the package: a primary key, or a game path.
    const QString Id;
    /// Ends in a dotted leader, which runs up to the first value.
    const QString Name;
    /// The package held this row when the editor was opened.
    bool Edited = false;
    /// One for each of `Columns`.
    std::vector<EditorValue> Values;

    /// Takes over the values that the row's node in the package holds. Throws `FormatError`.
    virtual void ReadPackage(const MIXElement& node);
    virtual void WritePackage(MIXElement& parent, GameType game) const = 0;

    bool IsChanged() const;
    /// Turns every switch that is neither 0 nor 1 into 0.
    void MendSwitches();

protected:
    /// Appends the field node of one column.
    void WriteValue(MIXElement& parent, size_t column) const;
};

using EditorEntries = std::vector<std::unique_ptr<EditorEntry>>;

/// The first object of that name below `parent`, or null.
const BinaryObject* FindObject(const BinaryObject& parent, quint32 nameHash);
/// Throws `FormatError` when the object has no such field.
const QByteArray& RequiredField(const BinaryObject& object, quint32 hash);
