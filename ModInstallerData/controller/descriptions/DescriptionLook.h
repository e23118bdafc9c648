#pragma once

#include "ModInstallerDataCore/formats/GameType.h"

#include <QString>

/// What differs by edition in the pages of the HTML view.
struct DescriptionLook
{
    static const DescriptionLook& Of(GameType game);

    /// The whole style sheet, with its colour placeholders.
    QString DescriptionCss() const;

    GameType Game;
    /// Ends the name of the picture frame "tx_picture_outer".
    QString FrameSuffix;
    QString HeaderRule = ".header-text {color: ::header:color::;font-size:25px;font-family:KVZ;margin-bottom:10px}";
    QString RedColor = "#ff0000";
    QString TableBorderColor = "#dcdcdc";
    /// Of the captions above a package's header pictures.
    QString CaptionFont = "font-weight:bold;";
    QString CaptionColor = "#fff";
    int ScrollBarWidth = 18;
};
