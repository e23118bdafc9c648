#include "ModInstallerDataCore/platform/Utf8Locale.h"

#include <clocale>
#include <locale.h>

namespace Platform
{
namespace
{
locale_t Utf8()
{
    // Made once and never freed: threads may still use it while the process ends.
    static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    return utf8;
}
} // namespace

Utf8Locale::Utf8Locale()
{
    if (const locale_t utf8 = Utf8())
        previous = ::uselocale(utf8);
}

Utf8Locale::~Utf8Locale()
{
    if (previous)
        ::uselocale(static_cast<locale_t>(previous));
}
} // namespace Platform
