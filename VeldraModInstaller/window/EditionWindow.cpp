/*
 * Keeps what sets each edition's window apart in one fixed table, and derives the confirm keys,
 * the layout and the icon from a row of it. The layout and the icon both come from the asset
 * folder that Edition names for the row's game.
 */
#include "VeldraModInstaller/window/EditionWindow.h"

#include "ModInstallerDataCore/game/Edition.h"

#include <algorithm>

// The game is first mapped to its edition, whose own Game value is the key. Every edition needs a
// row, as the search result is dereferenced directly.
const EditionWindow& EditionWindow::Of(GameType game)
{
    // clang-format off
    static const EditionWindow windows[] = {
        {.Game = GameType::KV2,  .IconName = "korvath2",        .Header = Text::HeaderKV2,  .HasShortcuts = false},
        {.Game = GameType::KV3,  .IconName = "korvath3",        .Header = Text::HeaderKV3,  .LowerCaseDialogTitles = true, .HasShortcuts = false},
        {.Game = GameType::KV4,  .IconName = "korvath4",        .Header = Text::HeaderKV4,  .UpperCaseHeader = true, .EnterConfirms = true},
        {.Game = GameType::KVO,  .IconName = "korvathorrin",    .Header = Text::HeaderKVO,  .UpperCaseHeader = true, .EnterConfirms = true, .ProgressRingRadius = 50,
         .ChineseHeaderClass = "Header_KVZ_F"},
        {.Game = GameType::KV5,  .IconName = "korvath5",        .Header = Text::HeaderKV5},
        {.Game = GameType::KVGT, .IconName = "korvathgreytide", .Header = Text::HeaderKVGT, .ProgressRingRadius = 50},
        {.Game = GameType::KV6,  .IconName = "korvath6",        .Header = Text::HeaderKV6,  .UpperCaseHeader = true, .ProgressRingRadius = 50},
    };
    // clang-format on
    return *std::ranges::find(windows, Edition::Of(game).Game, &EditionWindow::Game);
}

QList<Qt::Key> EditionWindow::ConfirmKeys(bool asksText, bool typing) const
{
    // KV4 outside a text box gives Space, Return, Enter. KV5 gives Return, Enter while a text is
    // typed, and a plain KV2 dialog gives none.
    QList<Qt::Key> keys;
    if (HasShortcuts && !typing)
        keys << Qt::Key_Space;
    if (EnterConfirms || asksText)
        keys << Qt::Key_Return << Qt::Key_Enter;
    return keys;
}

QUrl EditionWindow::Layout() const
{
    return "qrc:/" + Edition::Of(Game).AssetFolder() + "/MainWindow.qml";
}

QString EditionWindow::IconPath() const
{
    return ":/" + Edition::Of(Game).AssetFolder() + '/' + IconName + ".ico";
}
