#pragma once

#include <QByteArray>

namespace ModInstallerDataCore::Helpers
{
/// Replaces the first remaining occurrence of `find`, `times` times over.
QByteArray ReplaceBytes(QByteArray data, const QByteArray& find, const QByteArray& replacement, int times);
} // namespace ModInstallerDataCore::Helpers
