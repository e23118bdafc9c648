/*
 * Turns typed text and binary fields into decimal text with a point and no grouping, and compares
 * such texts without converting them to numbers.
 */
#include "ModInstallerData/editors/values/NumberText.h"

#include "ModInstallerDataCore/formats/HexText.h"
#include "ModInstallerDataCore/platform/Error.h"

#include <QLocale>
#include <QRegularExpression>
#include <QtEndian>

namespace NumberText
{
namespace
{
QStringView WithoutTrailingZeros(QStringView number)
{
    // A plain form with a point has a digit other than 0 behind it.
    if (number.contains('.'))
        while (number.endsWith('0'))
            number.chop(1);
    return number;
}
} // namespace

std::optional<QString> Parse(NumberType type, const QString& text)
{
    // The lookahead demands a digit at the start or right behind a leading point, so "." fails.
    // Commas must separate groups of three and can't follow leading zeros: "1,234" passes,
    // "01,234" and "1,23" do not.
    static const QRegularExpression form(
        R"(^([+-]?)(?=\.?\d)0*([1-9]\d*|(?<!0)[1-9]\d{0,2}(?:,\d{3})+)?(?:\.(\d*))?$)");
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return {};

    QString number = match.capturedLength(2) > 0 ? match.captured(2).remove(',') : "0";
    // A fraction of zeros only is dropped, so "5.0" is accepted as the integer 5. "-007.50"
    // becomes "-7.50", and "-0.0" becomes "0".
    if (const QString fraction = match.captured(3); fraction.count('0') < fraction.size())
        number += '.' + fraction;
    if (match.captured(1) == u"-" && number != u"0")
        number.prepend('-');

    bool fits = false;
    if (type == NumberType::Integer)
        number.toInt(&fits);
    else
        number.toFloat(&fits);
    return fits ? std::optional(number) : std::nullopt;
}

std::optional<QString> ParseTyped(NumberType type, QString text)
{
    // With a decimal comma, "1,5" becomes "1.5", and "1,234" means 1.234 rather than 1234.
    return Parse(type, text.replace(QLocale().decimalPoint(), "."));
}

QString FromField(NumberType type, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return "0";
    // Comes before the size check, since a switch is read from its first byte whatever the field's
    // length.
    if (type == NumberType::Switch)
        return QString::number(static_cast<quint8>(bytes.front()));
    if (bytes.size() != sizeof(qint32))
        throw FormatError(QString("A number has %1 bytes").arg(bytes.size()));
    if (type == NumberType::Integer)
        return QString::number(qFromLittleEndian<qint32>(bytes.constData()));

    using namespace ModInstallerDataCore::Helpers;
    return DecimalFromHexString(ReverseHexString(bytes.toHex()));
}

bool Equal(const QString& first, const QString& second)
{
    return WithoutTrailingZeros(first) == WithoutTrailingZeros(second);
}
} // namespace NumberText
