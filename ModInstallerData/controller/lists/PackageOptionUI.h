#pragma once

#include <QAbstractListModel>

#include <vector>

/// The rows of the option area: one for each option of the shown package. docs/windows.md names the roles.
class PackageOptionUI : public QAbstractListModel
{
public:
    static constexpr int MostRows = 100;

    struct Row
    {
        QString Name;
        QString ValueText;
        /// May be fewer than the option's values, as an edition has room for only so many markers.
        int MarkerCount = 0;
        int SelectedIndex = 0;
    };

    /// Rows beyond `MostRows` are left out.
    void SetRows(std::vector<Row> wanted);
    void SetRow(int row, Row wanted);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<Row> rows;
};
