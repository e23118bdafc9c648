/*
 * Serves an editor's rows to a list view as a filtered model with one text draft. `entries` owns
 * the rows, and `shown` points to those that match the search. Typing only replaces the draft;
 * commit parses it and stores it in the row. The draft names its row by position in `shown`, so it
 * is committed before the search rebuilds that list.
 */
#include "ModInstallerData/editors/values/EditorRows.h"

#include <utility>

namespace
{
constexpr qsizetype ShortestSearch = 3;
/// Behind each name, up to the first value.
const QString DottedLeader = QStringLiteral("  .").repeated(80);
} // namespace

EditorRows::EditorRows(const EditorDefinition& editor, GameType game, EditorEntries rows)
    : nameTag(editor.NameTag), columns(editor.Columns), entries(std::move(rows))
{
    for (size_t column = 0; column < columns.size(); ++column)
        if (columns[column].IsShownIn(game))
            cellColumns.push_back(column);
    Search({});
}

QStringList EditorRows::ColumnTags() const
{
    QStringList tags;
    for (const size_t column : cellColumns)
        tags << columns[column].Tag;
    return tags;
}

void EditorRows::Search(const QString& text)
{
    commit();
    // Taking a letter off a search brings every row back before the text becomes too short to search for.
    const bool all = text.isEmpty() || (text.size() == ShortestSearch - 1 && lastSearch.size() >= ShortestSearch);
    // Stored only after `all` has used the previous text. After "abc", the text "ab" shows every
    // row, and a further "a" shows none.
    lastSearch = text;
    beginResetModel();
    shown.clear();
    // The name is shown with its leader, so the search runs over both; a match in the leader matches every row.
    const bool inEveryRow = all || DottedLeader.contains(text, Qt::CaseInsensitive);
    // A match that starts in the name can reach at most size - 1 characters into the leader, so
    // this much is enough. For "k  ." three characters are appended, and a row named "AK" matches.
    const QString leaderStart = DottedLeader.left(text.size() - 1);
    if (all || text.size() >= ShortestSearch)
        for (const auto& entry : entries)
            if (inEveryRow || (entry->Name + leaderStart).contains(text, Qt::CaseInsensitive))
                shown.push_back(entry.get());
    endResetModel();
}

void EditorRows::type(int row, int cell, const QString& text)
{
    if (!hasIndex(row, 0) || cell < 0 || cell >= std::ssize(cellColumns))
        return;
    // There is one draft only, so moving to another cell first commits the one left behind.
    if (draft && (draft->Row != row || draft->Cell != cell))
        commit();
    draft = Draft{row, cell, text};
    ShowCells(row, row);
}

void EditorRows::commit()
{
    // The draft is cleared before the row is shown again, since Cells would otherwise still return
    // the typed text. If the text is rejected, the cell falls back to its previous value.
    const std::optional<Draft> typed = std::exchange(draft, std::nullopt);
    if (!typed)
        return;
    const size_t column = cellColumns[typed->Cell];
    if (const auto number = NumberText::ParseTyped(columns[column].Type, typed->Typed))
        shown[typed->Row]->SetCurrent(column, *number);
    ShowCells(typed->Row, typed->Row);
}

void EditorRows::Refresh()
{
    // Without rows the last index would be -1, which is no valid range to report.
    if (!shown.empty())
        ShowCells(0, rowCount() - 1);
}

void EditorRows::ShowCells(int firstRow, int lastRow)
{
    Q_EMIT dataChanged(index(firstRow), index(lastRow), {CellsRole});
}

QStringList EditorRows::Cells(int row) const
{
    QStringList cells;
    for (const size_t column : cellColumns)
        cells << shown[row]->Current(column);
    if (draft && draft->Row == row)
        cells[draft->Cell] = draft->Typed;
    return cells;
}

int EditorRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(shown.size());
}

QVariant EditorRows::data(const QModelIndex& index, int role) const
{
    if (!hasIndex(index.row(), index.column()))
        return {};
    switch (role)
    {
    case NameRole:
        return shown[index.row()]->Name + DottedLeader;
    case EditedRole:
        return shown[index.row()]->Edited;
    case CellsRole:
        return Cells(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> EditorRows::roleNames() const
{
    return {{NameRole, "name"}, {EditedRole, "edited"}, {CellsRole, "cells"}};
}
