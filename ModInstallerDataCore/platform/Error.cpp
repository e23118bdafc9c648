#include "ModInstallerDataCore/platform/Error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace
{
QString TypeName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return QString::fromLatin1(readable ? readable.get() : type.name());
}
bool IsControl(char16_t c)
{
    // C0 but the tab, DEL, C1, the two separators that some viewers break lines at, and the marks, embeddings,
    // overrides and isolates that make a viewer show a text in another order than it is written.
    return (c < 0x20 && c != u'\t') || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0x061C ||
           c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}
} // namespace

QString InOneLine(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text)
    {
        if (!IsControl(c.unicode()))
            escaped += c;
        else if (c == u'\n')
            escaped += u"\\n";
        else if (c == u'\r')
            escaped += u"\\r";
        else if (c.unicode() < 0x100)
            escaped += "\\x" + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else
            escaped += "\\u" + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
    }
    return escaped;
}

QString ExceptionText(const std::exception_ptr& exception)
{
    if (!exception)
        return {};
    try
    {
        std::rethrow_exception(exception);
    }
    catch (const std::exception& known)
    {
        return TypeName(typeid(known)) + ": " + QString::fromUtf8(known.what());
    }
    catch (...)
    {
        return QStringLiteral("Unknown exception");
    }
}
