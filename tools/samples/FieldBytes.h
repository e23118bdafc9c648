#pragma once

#include "ModInstallerDataCore/formats/StreamHelpers.h"

#include <bit>

// Values as the fields of a binary object file hold them.
namespace SampleGames
{
inline QByteArray IntBytes(qint32 value)
{
    ByteWriter writer;
    writer.Value(value);
    return writer.Data;
}

inline QByteArray FloatBytes(float value)
{
    return IntBytes(std::bit_cast<qint32>(value));
}

inline QByteArray SwitchBytes(bool on)
{
    return QByteArray(1, on ? '\1' : '\0');
}

inline QByteArray StringBytes(const QString& text)
{
    return text.toUtf8() + '\0';
}
} // namespace SampleGames
