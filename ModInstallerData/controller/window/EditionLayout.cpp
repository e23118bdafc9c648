/*
 * Holds the measurements of each edition's window in one table, finds the row for a game, and
 * applies a description's placement to its item. The table is built on first use and lives until
 * the program ends, so callers may keep the reference.
 */
#include "ModInstallerData/controller/window/EditionLayout.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "UILibrary/Controls.h"

#include <algorithm>

const EditionLayout& EditionLayout::Of(GameType game)
{
    using Sizes = std::array<Options, 3>;
    // clang-format off
    constexpr Sizes Rows45   {{{45, 770, 725, 630}, { 90, 725, 680, 585}, {200, 620, 575, 480}}};
    // Each group follows the field order of `Options`. With two options here, the area is 100 high
    // at 730, its header is at 690, and the description shrinks to 590.
    constexpr Sizes Rows50   {{{50, 780, 740, 640}, {100, 730, 690, 590}, {200, 630, 590, 490}}};
    constexpr Sizes RowsKV2  {{{60, 790, 760, 630}, {100, 750, 720, 590}, {200, 640, 600, 470}}};
    constexpr Sizes RowsKVGT {{{65, 770, 735, 630}, {130, 705, 675, 570}, {220, 610, 575, 480}}};
    constexpr Sizes RowsKV6  {{{60, 780, 740, 635}, {120, 725, 685, 580}, {280, 560, 520, 415}}};

    // A row names only what differs; the other members keep the defaults from the header. A new
    // edition needs a row here, or `Of` throws for it.
    static const EditionLayout layouts[] = {
        {.Game = GameType::KV2,  .OptionSizes = RowsKV2, .OptionAreaRight = 140, .OptionHeaderLeft = 820,
         .Main = {127, 140, 640, 720}, .FirstRun = {180, 140, 640, 290}, .Wiki = {127, 140, 640, 660},
         .ExpandCaption = "+", .CollapseCaption = "-"},
        {.Game = GameType::KV3,  .OptionSizes = Rows45},
        {.Game = GameType::KV4,  .OptionSizes = Rows50},
        {.Game = GameType::KVO,  .OptionSizes = Rows50},
        {.Game = GameType::KV5,  .OptionSizes = Rows45},
        {.Game = GameType::KVGT, .OptionSizes = RowsKVGT, .MostMarkers = 12},
        {.Game = GameType::KV6,  .OptionSizes = RowsKV6, .OptionAreaRight = 20, .MostMarkers = 24,
         .Main = {100, 27, 945, 725}, .Wiki = {100, 27, 945, 690}},
    };
    // clang-format on

    const auto* found = std::ranges::find(layouts, game, &EditionLayout::Game);
    if (found == std::end(layouts))
        throw Error("No such edition");
    return *found;
}

void EditionLayout::Description::ApplyTo(QQuickItem* description) const
{
    Ui::SetMargin(description, QMarginsF(0, Top, Right, 0));
    Ui::SetWidth(description, Width);
    Ui::SetHeight(description, Height);
}
