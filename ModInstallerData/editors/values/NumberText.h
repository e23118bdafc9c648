#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

/// What an editor's column holds.
enum class NumberType
{
    /// A 32-bit float in the game.
    Decimal,
    /// A signed 32-bit integer.
    Integer,
    /// One byte. A cell takes any decimal; saving turns all but 1 into 0.
    Switch
};

// The editors keep a value as its plain decimal text ("-1.25": no exponent, no groups, "." whatever the locale), so
// that what the player typed is what the package says.
namespace NumberText
{
/// The plain form of a text; none when it is no number, or none that the type can hold.
std::optional<QString> Parse(NumberType type, const QString& text);

/// `Parse` for what the player typed, which may have the decimal separator of the locale.
std::optional<QString> ParseTyped(NumberType type, QString text);

/// The value of a field of a game file, as the number it holds: the bits of the integer or the float, or the switch's
/// byte. A missing field is 0. Throws `FormatError` for a field of another size, or a float that is not finite.
quint32 FieldBits(NumberType type, QByteArrayView bytes);
/// The plain form of what `FieldBits` gave.
QString FromBits(NumberType type, quint32 bits);
/// The value of a field of a game file. Throws `FormatError`.
QString FromField(NumberType type, QByteArrayView bytes);

/// Compares plain forms by value: "1.50" equals "1.5".
bool Equal(const QString& first, const QString& second);
} // namespace NumberText
