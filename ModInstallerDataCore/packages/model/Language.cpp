/*
 * Guards one shared table with a mutex; Get returns a copy, which a later Set doesn't change.
 */
#include "ModInstallerDataCore/packages/model/Language.h"

#include <mutex>

namespace LanguagePackageTexts
{
namespace
{
std::mutex mutex;
Table current;
} // namespace

void Set(Table table)
{
    const std::lock_guard lock(mutex);
    current = std::move(table);
}

Table Get()
{
    const std::lock_guard lock(mutex);
    return current;
}
} // namespace LanguagePackageTexts
