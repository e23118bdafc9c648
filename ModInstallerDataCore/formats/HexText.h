#pragma once

#include <QString>

namespace ModInstallerDataCore::Helpers
{
/// The float with these bits as plain decimal text of at most seven significant digits: "3DCCCCCD" gives "0.1".
QString DecimalFromHexString(const QString& hex);
/// The bytes of these pairs of digits, decoded as UTF-8.
QString FromHexString(const QString& hex);
/// The four bytes of a 32-bit number in the other order: "64000000" gives "00000064".
QString ReverseHexString(const QString& hex);
} // namespace ModInstallerDataCore::Helpers
