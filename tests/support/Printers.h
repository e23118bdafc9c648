#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <gmock/gmock.h>

// Include this in place of GoogleTest's own header: it makes failed comparisons of Qt's strings readable.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    constexpr qsizetype MostShown = 2000;
    *out << testing::PrintToString(bytes.left(MostShown).toStdString());
}

inline void PrintTo(const QRectF& rect, std::ostream* out)
{
    *out << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height();
}

MATCHER_P(HasText, part, "contains " + testing::PrintToString(QString(part)))
{
    return QString(arg).contains(part);
}
