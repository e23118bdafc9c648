#include "ModInstallerData/editors/values/EditorEntry.h"

#include "ModInstallerData/editors/values/ReplaceNodes.h"
#include "ModInstallerDataCore/formats/BinaryObject.h"
#include "ModInstallerDataCore/formats/StringExtensions.h"
#include "ModInstallerDataCore/platform/Error.h"

#include <algorithm>

namespace
{
const QString DottedLeader = QStringLiteral("  .").repeated(80);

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

void EditorValue::SetFromPackage(const QString& value)
{
    Current = value;
    Default.reset();
}

EditorEntry::EditorEntry(std::span<const EditorColumn> columns, QString id, const QString& name,
                         const BinaryObject& object)
    : Columns(columns), Id(std::move(id)), Name(name + DottedLeader), Values(columns.size())
{
    for (size_t index = 0; index < Columns.size(); ++index)
        if (const EditorColumn& column = Columns[index]; column.Object != EditorColumn::ReadByRow)
            Values[index].SetFromGame(NumberText::FromField(column.Type, GameField(object, column)));
}

void EditorEntry::ReadPackage(const MIXElement& node)
{
    Edited = true;
    for (size_t index = 0; index < Columns.size(); ++index)
        if (const EditorColumn& column = Columns[index]; column.Object != EditorColumn::ReadByRow)
            if (const MIXElement* field = PackageField(node, column))
                Values[index].SetFromPackage(NumberOfNode(*field, column.Type));
}

bool EditorEntry::IsChanged() const
{
    return Edited || std::ranges::any_of(Values, &EditorValue::IsChanged);
}

void EditorEntry::MendSwitches()
{
    for (size_t index = 0; index < Columns.size(); ++index)
        if (Columns[index].Type == NumberType::Switch && Values[index].Current != u"1")
            Values[index].Current = "0";
}

void EditorEntry::WriteValue(MIXElement& parent, size_t column) const
{
    AddNumberNode(parent, Columns[column].Field, Columns[column].Type, Values[column].Current);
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
