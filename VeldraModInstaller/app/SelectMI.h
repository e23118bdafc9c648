#pragma once

#include "ModInstallerDataCore/formats/GameType.h"

#include <memory>

namespace Platform
{
class InstanceLock;
}
class ModInstallerWindowBase;

namespace SelectMI
{
/// The window of one edition, and the lock that keeps another process from showing that edition as well.
struct EditionInstance
{
    EditionInstance();
    EditionInstance(EditionInstance&&) noexcept;
    EditionInstance& operator=(EditionInstance&&) noexcept;
    ~EditionInstance();

    std::unique_ptr<ModInstallerWindowBase> Window;
    /// Declared last, as it calls on the window until it goes.
    std::unique_ptr<Platform::InstanceLock> InstanceMutex;
};

/// Shows the edition's window. Ends the process when there is no such edition, or when another process shows it.
EditionInstance Run(GameType game);
} // namespace SelectMI
