#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

/// Writes a savegame archive by hand: `saves` is the text inside the index's root, `files` are the bytes by ID.
void WriteSavesArchive(const QString& path, const QByteArray& saves, const QMap<QString, QByteArray>& files);

/// Whether `unzip -t` finds nothing wrong with the archive.
bool UnzipAccepts(const QString& path);
