#pragma once

#include <QtGlobal>

namespace Platform
{
/// While it lives, the C library takes multibyte text on this thread as UTF-8, whatever the user's locale. libarchive
/// converts entry names through the locale, and under "C" or "POSIX" it refuses every name that is not ASCII.
class Utf8Locale
{
public:
    Utf8Locale();
    ~Utf8Locale();
    Q_DISABLE_COPY_MOVE(Utf8Locale)

private:
    void* previous = nullptr;
};
} // namespace Platform
