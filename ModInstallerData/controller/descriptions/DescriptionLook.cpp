/*
 * Holds the table of what differs in look between editions and builds the style sheet from a row
 * of it. The colour placeholders stay in the sheet until DescriptionPages fills them in.
 */
#include "ModInstallerData/controller/descriptions/DescriptionLook.h"

#include "ModInstallerDataCore/platform/Error.h"

const DescriptionLook& DescriptionLook::Of(GameType game)
{
    // A row names only what departs from the defaults in the struct; KV5, for example, keeps the
    // empty frame suffix and changes just the caption font. The table is built once and lives
    // until the program ends, so callers may keep the returned reference.
    static const DescriptionLook looks[] = {
        {.Game = GameType::KV2,
         .HeaderRule = ".header-text {color: ::header:color::;font-size:25px;margin-bottom:10px;"
                       "font-family:'Dogtown Typewriter';} body {font-family: 'Selka Czech';font-size: 20px;}",
         .RedColor = "#aa0000",
         .TableBorderColor = "#6b5a40",
         .CaptionColor = "#000",
         .ScrollBarWidth = 30},
        {.Game = GameType::KV3, .FrameSuffix = "_kv3"},
        {.Game = GameType::KV4, .FrameSuffix = "_kv4", .CaptionColor = "#f0cf28"},
        {.Game = GameType::KVO, .FrameSuffix = "_o"},
        {.Game = GameType::KV5, .CaptionFont = "font-family:'KVZ Title';"},
        {.Game = GameType::KVGT, .FrameSuffix = "_gt"},
        {.Game = GameType::KV6,
         .FrameSuffix = "_kv6",
         .HeaderRule = ".header-text {color: ::header:color::;font-size:24px;margin-bottom:10px;"
                       "font-family:'TitlingGothicFB';padding-left:10px;border-bottom: 3px solid ::header:color::;"
                       "text-transform: uppercase;}"},
    };
    for (const DescriptionLook& look : looks)
    {
        if (look.Game == game)
            return look;
    }
    // Reached when an edition has no row, so a new GameType needs one here before its pages can be
    // made.
    throw Error("No such edition");
}

QString DescriptionLook::DescriptionCss() const
{
    // The edition's header rule comes last, so where it sets the same property as the common
    // rules, as KV2 does for the body's font, it wins.
    return R"(
            body {color: ::text:color::; margin: 0; font-family: 'DIN 1451 W1G Mittelschrift'; font-size: 17px; padding: 2px;}
            table {border-collapse:collapse;}
            table, table th, table td {padding:3px;}
            table.bdr, table.bdr th, table.bdr td {border:1px solid )" +
           TableBorderColor + R"(;}
            ol, ul, p {margin-top:0;padding-top:0;}
            img {max-width:100%;}
            a,a:link,a:visited,a:hover,a:active {color: ::main:color::;}
            strong {font-family: 'KVZ';})" +
           HeaderRule;
}
