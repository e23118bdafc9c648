#pragma once

#include "ModInstallerDataCore/formats/GameType.h"

#include <QString>

#include <array>

class QQuickItem;

/// Where the controller puts the description and the option area in one edition's window, in layout units.
struct EditionLayout
{
    static const EditionLayout& Of(GameType game);

    struct Description
    {
        int Top, Right, Width, Height;

        void ApplyTo(QQuickItem* description) const;
    };

    struct Options
    {
        int AreaHeight, AreaTop, HeaderTop, DescriptionHeight;
    };

    GameType Game;
    /// For one option, for two, and for more.
    std::array<Options, 3> OptionSizes;
    int OptionAreaRight = 27;
    int OptionHeaderLeft = 630;
    int OptionHeaderRight = 27;
    /// How many markers of values an option row has room for.
    int MostMarkers = 10;

    Description Main = {90, 27, 945, 725};
    Description FirstRun = {150, 40, 900, 260};
    Description Wiki = {100, 27, 945, 660};

    /// The captions of the button that opens and closes the menu.
    QString ExpandCaption = QStringLiteral("<");
    QString CollapseCaption = QStringLiteral(">");
};
