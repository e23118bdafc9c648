#pragma once

#include "ModInstallerDataCore/formats/GameType.h"

#include <QByteArray>
#include <QString>

namespace StringExtensions
{
/// Two upper-case digits a byte.
QString ByteArrayToHexViaLookup32(QByteArrayView bytes);

/// Blanks and line breaks are ignored; anything else that is no pair of digits throws `FormatError`.
QByteArray StringToByteArray(const QString& hex);

/// A hash as eight upper-case digits.
QString HashToHex(quint32 hash);

/// A decimal integer with optional white space and sign; anything else throws `FormatError`.
int ParseInt(const QString& text);

/// The edition of a lower-case code such as "kv5".
GameType GameTypeFromString(const QString& code);
} // namespace StringExtensions
