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

/// One row of an editor. Each editor has a class of its own, which knows the nodes that change the row in the game.
/// A rewards database holds hundreds of thousands of rows, so a row keeps a value of the game as the number that its
/// field holds, and makes its text only for a cell that shows it; only what the package or the player gave is text.
class EditorEntry
{
public:
    /// Reads the values of the row's object in the game file; one that is missing is 0. Throws `FormatError`.
    EditorEntry(std::span<const EditorColumn> columns, QString id, QString name, const BinaryObject& object);
    virtual ~EditorEntry() = default;
    Q_DISABLE_COPY_MOVE(EditorEntry)

    const std::span<const EditorColumn> Columns;
    /// What identifies the row's node in the package: a primary key, or a game path.
    const QString Id;
    const QString Name;
    /// The package held this row when the editor was opened.
    bool Edited = false;

    /// The plain form of the value of one of `Columns`.
    QString Current(size_t column) const;
    /// What the player gave, in its plain form.
    void SetCurrent(size_t column, const QString& value);
    /// Differs from the game's value, or came from the package, which so keeps it at every save.
    bool IsChanged(size_t column) const;

    /// Takes over the values that the row's node in the package holds. Throws `FormatError`.
    virtual void ReadPackage(const MIXElement& node);
    virtual void WritePackage(MIXElement& parent, GameType game) const = 0;

    bool IsChanged() const;
    /// Turns every switch that is neither 0 nor 1 into 0.
    void MendSwitches();

protected:
    /// Throws `FormatError` when the field is no number of the column's type.
    void SetFromGame(size_t column, QByteArrayView field);
    void SetFromPackage(size_t column, const QString& value);
    /// Appends the field node of one column.
    void WriteValue(MIXElement& parent, size_t column) const;

private:
    /// A value that the package or the player gave.
    struct GivenValue
    {
        size_t Column;
        QString Text;
        /// The package's, which stays in it at every save, whatever the game's.
        bool FromPackage;
    };

    const GivenValue* Given(size_t column) const;
    GivenValue& Give(size_t column, const QString& value);

    /// For each of `Columns`, `NumberText::FieldBits` of the game's field; 0 where the game has none.
    std::unique_ptr<quint32[]> gameValues;
    /// Null while there are none, as in most rows.
    std::unique_ptr<std::vector<GivenValue>> given;
};

using EditorEntries = std::vector<std::unique_ptr<EditorEntry>>;

/// The first object of that name below `parent`, or null.
const BinaryObject* FindObject(const BinaryObject& parent, quint32 nameHash);
/// Throws `FormatError` when the object has no such field.
const QByteArray& RequiredField(const BinaryObject& object, quint32 hash);
