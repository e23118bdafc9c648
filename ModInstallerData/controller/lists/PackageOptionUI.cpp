#include "ModInstallerData/controller/lists/PackageOptionUI.h"

void PackageOptionUI::SetRows(std::vector<Row> wanted)
{
    wanted.resize(std::min<std::size_t>(wanted.size(), MostRows));
    beginResetModel();
    rows = std::move(wanted);
    endResetModel();
}

void PackageOptionUI::SetRow(int row, Row wanted)
{
    rows.at(row) = std::move(wanted);
    Q_EMIT dataChanged(index(row), index(row));
}

int PackageOptionUI::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

QVariant PackageOptionUI::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};

    // In the order of the roles.
    const Row& row = rows[index.row()];
    return QVariantList{row.Name, row.ValueText, row.MarkerCount, row.SelectedIndex}.value(role - Qt::UserRole);
}

QHash<int, QByteArray> PackageOptionUI::roleNames() const
{
    return {{Qt::UserRole, "optionName"},
            {Qt::UserRole + 1, "valueText"},
            {Qt::UserRole + 2, "markerCount"},
            {Qt::UserRole + 3, "selectedIndex"}};
}
