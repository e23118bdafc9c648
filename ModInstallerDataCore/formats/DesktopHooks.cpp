/*
 * Passes messages and addresses to callbacks held for the whole process; a callback that is not
 * set is skipped.
 */
#include "ModInstallerDataCore/formats/DesktopHooks.h"

#include "ModInstallerDataCore/formats/ProgramFolder.h"

#include <cstdio>

namespace ModInstallerDataCore::Helpers
{
namespace
{
DesktopHooks desktop;
} // namespace

void SetDesktopHooks(DesktopHooks hooks)
{
    desktop = std::move(hooks);
}

void ErrorMessage(const QString& text)
{
    // Written first, so the text is output even without a `ShowError` hook.
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    if (desktop.ShowError)
        desktop.ShowError(ProgramName, text);
}

void OpenURL(const QString& address)
{
    if (desktop.OpenAddress)
        desktop.OpenAddress(address);
}
} // namespace ModInstallerDataCore::Helpers
