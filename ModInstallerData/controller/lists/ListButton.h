#pragma once

#include <QAbstractListModel>

#include <vector>

/// One entry of any list of the windows: a package, a category, a wiki page, a language, a profile, a savegame.
struct ListButton
{
    /// The numbers are those of a package's `SelectState`.
    enum class State
    {
        Normal = 0,
        Marked = 1,
        Disabled = 2
    };

    QString ButtonContent;
    QString ButtonID;
    /// What choosing a first-run entry stands for: a language code, or a profile's part of the settings name.
    QString ButtonValue;
    State ButtonState = State::Normal;
    QString ButtonStyle = QStringLiteral("ListButton");
    bool ButtonIsCollapsed = false;

    double StlCompleted() const { return ButtonState == State::Marked ? 1.0 : 0.0; }
    double StlDisabled() const { return ButtonState == State::Disabled ? 1.0 : 0.0; }

    bool operator==(const ListButton&) const = default;
};

/// The entries of one list control; docs/windows.md names the roles.
class ListButtonModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    const std::vector<ListButton>& Entries() const { return entries; }

    /// Tells the view only of the stretch that differs, so that it keeps its rows and its scroll position.
    void SetEntries(std::vector<ListButton> wanted);

    void SetButtonState(int row, ListButton::State state);
    /// Marks this row and no other; -1 marks none.
    void MarkOnly(int markedRow);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<ListButton> entries;
};
