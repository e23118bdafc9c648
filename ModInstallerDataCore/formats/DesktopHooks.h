#pragma once

#include <QString>

#include <functional>

namespace ModInstallerDataCore::Helpers
{
/// The engine has no window, so the application supplies these.
struct DesktopHooks
{
    std::function<void(const QString& caption, const QString& text)> ShowError;
    std::function<void(const QString& address)> OpenAddress;
};
void SetDesktopHooks(DesktopHooks hooks);

/// Writes the text to standard error and shows it in a message box; returns when that is closed.
void ErrorMessage(const QString& text);
void OpenURL(const QString& address);
} // namespace ModInstallerDataCore::Helpers
