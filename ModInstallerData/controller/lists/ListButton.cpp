#include "ModInstallerData/controller/lists/ListButton.h"

#include <algorithm>

namespace
{
enum Role
{
    ContentRole = Qt::UserRole,
    IdRole,
    StyleRole,
    CompletedRole,
    DisabledRole,
    CollapsedRole
};
} // namespace

void ListButtonModel::SetEntries(std::vector<ListButton> wanted)
{
    const int oldCount = rowCount();
    const int newCount = static_cast<int>(wanted.size());
    const int shorter = std::min(oldCount, newCount);

    int head = 0;
    while (head < shorter && entries[head] == wanted[head])
        ++head;
    int tail = 0;
    while (head + tail < shorter && entries[oldCount - 1 - tail] == wanted[newCount - 1 - tail])
        ++tail;

    // Between the common head and tail, rows are refilled as far as both lists reach; the rest come or go.
    const int refilledEnd = shorter - tail;
    if (newCount > oldCount)
        beginInsertRows({}, refilledEnd, newCount - tail - 1);
    else if (newCount < oldCount)
        beginRemoveRows({}, refilledEnd, oldCount - tail - 1);

    entries = std::move(wanted);

    if (newCount > oldCount)
        endInsertRows();
    else if (newCount < oldCount)
        endRemoveRows();
    if (head < refilledEnd)
        Q_EMIT dataChanged(index(head), index(refilledEnd - 1));
}

void ListButtonModel::SetButtonState(int row, ListButton::State state)
{
    if (std::exchange(entries.at(row).ButtonState, state) != state)
        Q_EMIT dataChanged(index(row), index(row), {CompletedRole, DisabledRole});
}

void ListButtonModel::MarkOnly(int markedRow)
{
    for (int row = 0; row < rowCount(); ++row)
        SetButtonState(row, row == markedRow ? ListButton::State::Marked : ListButton::State::Normal);
}

int ListButtonModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(entries.size());
}

QVariant ListButtonModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};

    const ListButton& entry = entries[index.row()];
    switch (role)
    {
    case ContentRole:
        return entry.ButtonContent;
    case IdRole:
        return entry.ButtonID;
    case StyleRole:
        return entry.ButtonStyle;
    case CompletedRole:
        return entry.StlCompleted();
    case DisabledRole:
        return entry.StlDisabled();
    case CollapsedRole:
        return entry.ButtonIsCollapsed;
    default:
        return {};
    }
}

QHash<int, QByteArray> ListButtonModel::roleNames() const
{
    return {{ContentRole, "buttonContent"},  {IdRole, "buttonID"},          {StyleRole, "buttonStyle"},
            {CompletedRole, "stlCompleted"}, {DisabledRole, "stlDisabled"}, {CollapsedRole, "buttonIsCollapsed"}};
}
