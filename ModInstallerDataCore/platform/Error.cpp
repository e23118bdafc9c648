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
} // namespace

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
