#pragma once

namespace ModInstallerDataCore::Helpers
{
/// Ends the process with a message when the installation is incomplete.
void VerifyStruct(bool skipMainDataFile);
} // namespace ModInstallerDataCore::Helpers
