#pragma once

#include "ModInstallerDataCore/formats/GameType.h"

namespace SelectMI
{
/// Shows the edition's window. Ends the process when there is no such edition, or when another process shows it.
void Run(GameType game);
} // namespace SelectMI
