#pragma once

#include <QString>

struct Edition;

/// What a help text may have to name.
struct HelpContext
{
    const Edition& Game;
    QString PatchFile;
    QString ProfileLocation;
    QString Changelog;
};

/// The BBCode that explains the control with this tag; empty for a tag that has none.
QString HelpText(const QString& tag, const HelpContext& context);
