#pragma once

#include <QString>

namespace ModInstallerDataCore::Helpers
{
/// "1.5 MB", in the user's number format.
QString SizeSuffix(qint64 byteCount, int decimalPlaces);
} // namespace ModInstallerDataCore::Helpers
