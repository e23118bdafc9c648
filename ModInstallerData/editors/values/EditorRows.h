#pragma once

#include "ModInstallerData/editors/values/EditorDefinition.h"

#include <QAbstractListModel>

/// The rows of an open editor as its list shows them: those that match the search, with the edition's columns.
/// The text being typed is kept here and not in the cell, which the list destroys when it scrolls out of sight.
class EditorRows : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString nameTag MEMBER nameTag CONSTANT)
    Q_PROPERTY(QStringList columnTags READ ColumnTags CONSTANT)

public:
    enum Role
    {
        NameRole = Qt::UserRole,
        EditedRole,
        /// The texts of the row's cells, one for each of `ColumnTags`.
        CellsRole
    };

    EditorRows(const EditorDefinition& editor, GameType game, EditorEntries rows);

    /// All of them, whatever the search hides.
    const EditorEntries& Entries() const { return entries; }
    QStringList ColumnTags() const;

    /// Shows the rows whose name contains the text; all for no text, none for one too short to search for, unless
    /// the search before was long enough: then all.
    void Search(const QString& text);

    /// The text of a cell has changed under the player's hands.
    Q_INVOKABLE void type(int row, int cell, const QString& text);
    /// What was typed becomes the cell's value, unless it is no number that the column can hold.
    Q_INVOKABLE void commit();

    /// Shows what has changed in `Entries` from outside.
    void Refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Draft
    {
        int Row;
        int Cell;
        QString Typed;
    };

    QStringList Cells(int row) const;
    void ShowCells(int firstRow, int lastRow);

    QString nameTag;
    std::span<const EditorColumn> columns;
    /// For each cell, its place in `columns`.
    std::vector<size_t> cellColumns;
    EditorEntries entries;
    std::vector<EditorEntry*> shown;
    std::optional<Draft> draft;
    QString lastSearch;
};
