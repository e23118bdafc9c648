#pragma once

#include <QDir>

/// The ways in which a name from outside could lead from `folder` to `victim`, a full path: upwards, absolute, and
/// through the sample prefix's drive "G:", which is `games`.
inline QStringList HostileNames(const QString& folder, const QString& victim, const QString& games)
{
    const QString upwards = QDir(folder).relativeFilePath(victim);
    return {upwards, QString(upwards).replace('/', '\\'), victim, "G:\\" + QDir(games).relativeFilePath(victim)};
}
