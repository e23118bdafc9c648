/*
 * Keeps one row of an editor as two layers: the game's values as raw bits for each column, and
 * above them a sparse list of texts from the package or the player. Reading a value looks in the
 * list first and falls back to the bits. The constructor fills the lower layer, then ReadPackage
 * and SetCurrent fill the upper one. The change checks compare the two layers to decide whether
 * the row belongs in the package.
 */
#include "ModInstallerData/editors/values/EditorEntry.h"

#include "ModInstallerData/editors/values/ReplaceNodes.h"
#include "ModInstallerDataCore/formats/BinaryObject.h"
#include "ModInstallerDataCore/formats/StringExtensions.h"
#include "ModInstallerDataCore/platform/Error.h"

#include <algorithm>

namespace
{
// A field of the object itself wins over one of the same hash further down. A missing object or
// field gives an empty array, which counts as 0.
QByteArray GameField(const BinaryObject& row, const EditorColumn& column)
{
    const BinaryObject* object = column.Object == EditorColumn::AnyObject ? &row : FindObject(row, column.Object);
    if (!object)
        return {};
    const QByteArray* own = object->FindField(column.Field);
    return own ? *own : object->GetDescendantFieldValue(column.Field).value_or(QByteArray());
}

const MIXElement* PackageField(const MIXElement& row, const EditorColumn& column)
{
    const MIXElement* object = column.Object == EditorColumn::AnyObject ? &row : FindNode(row, column.Object);
    return object ? FindNode(*object, column.Field) : nullptr;
}
} // namespace

bool EditorColumn::IsShownIn(GameType game) const
{
    return OnlyIn.empty() || std::ranges::count(OnlyIn, game) > 0;
}

// The trailing parentheses zero the array, so a `ReadByRow` column stays 0 until the derived class
// calls SetFromGame for it.
EditorEntry::EditorEntry(std::span<const EditorColumn> columns, QString id, QString name, const BinaryObject& object)
    : Columns(columns), Id(std::move(id)), Name(std::move(name)), gameValues(new quint32[columns.size()]())
{
    for (size_t index = 0; index < Columns.size(); ++index)
        if (const EditorColumn& column = Columns[index]; column.Object != EditorColumn::ReadByRow)
            SetFromGame(index, GameField(object, column));
}

QString EditorEntry::Current(size_t column) const
{
    const GivenValue* value = Given(column);
    return value ? value->Text : NumberText::FromBits(Columns[column].Type, gameValues[column]);
}

void EditorEntry::SetCurrent(size_t column, const QString& value)
{
    Give(column, value);
}

bool EditorEntry::IsChanged(size_t column) const
{
    const GivenValue* value = Given(column);
    // A given text that only spells the game's number differently is no change: 2.50 over the
    // game's 2.5 compares equal.
    return value && (value->FromPackage ||
                     !NumberText::Equal(value->Text, NumberText::FromBits(Columns[column].Type, gameValues[column])));
}

void EditorEntry::SetFromGame(size_t column, QByteArrayView field)
{
    gameValues[column] = NumberText::FieldBits(Columns[column].Type, field);
    // A new game value discards what was given for the column, so a derived class must call this
    // before SetFromPackage, not after.
    if (given)
        std::erase_if(*given, [&](const GivenValue& value) { return value.Column == column; });
}

void EditorEntry::SetFromPackage(size_t column, const QString& value)
{
    Give(column, value).FromPackage = true;
}

const EditorEntry::GivenValue* EditorEntry::Given(size_t column) const
{
    if (!given)
        return nullptr;
    const auto found = std::ranges::find(*given, column, &GivenValue::Column);
    return found == given->end() ? nullptr : &*found;
}

// Overwriting a value leaves `FromPackage` as it was, so a package value that the player edits
// stays marked as the package's. The reference is good only until the next call, which may grow
// the vector.
EditorEntry::GivenValue& EditorEntry::Give(size_t column, const QString& value)
{
    if (!given)
        given = std::make_unique<std::vector<GivenValue>>();
    const auto found = std::ranges::find(*given, column, &GivenValue::Column);
    if (found == given->end())
        return given->emplace_back(GivenValue{column, value, false});
    found->Text = value;
    return *found;
}

void EditorEntry::ReadPackage(const MIXElement& node)
{
    // From here on the whole row counts as changed, even if its values return to the game's, so
    // each save writes it again.
    Edited = true;
    for (size_t index = 0; index < Columns.size(); ++index)
        if (const EditorColumn& column = Columns[index]; column.Object != EditorColumn::ReadByRow)
            if (const MIXElement* field = PackageField(node, column))
                SetFromPackage(index, NumberOfNode(*field, column.Type));
}

bool EditorEntry::IsChanged() const
{
    if (Edited)
        return true;
    for (size_t column = 0; column < Columns.size(); ++column)
        if (IsChanged(column))
            return true;
    return false;
}

void EditorEntry::MendSwitches()
{
    for (size_t index = 0; index < Columns.size(); ++index)
        if (Columns[index].Type == NumberType::Switch && Current(index) != u"1")
            SetCurrent(index, "0");
}

void EditorEntry::WriteValue(MIXElement& parent, size_t column) const
{
    AddNumberNode(parent, Columns[column].Field, Columns[column].Type, Current(column));
}

const BinaryObject* FindObject(const BinaryObject& parent, quint32 nameHash)
{
    const std::vector<BinaryObject*> found = parent.GetDescendantChild(nameHash);
    return found.empty() ? nullptr : found.front();
}

const QByteArray& RequiredField(const BinaryObject& object, quint32 hash)
{
    if (const QByteArray* bytes = object.FindField(hash))
        return *bytes;
    throw FormatError(QString("An object %1 has no field %2")
                          .arg(StringExtensions::HashToHex(object.NameHash), StringExtensions::HashToHex(hash)));
}
