#pragma once

namespace Ui
{
/// Makes `import UILibrary` available and sets how the layouts' scripts run. Call it once the application object
/// exists and before the first engine is made. Further calls do nothing.
void PrepareEngines();

/// Does what `PrepareEngines` does and makes the built-in fonts available. Call it once the application object exists
/// and before any window is made: a window that sees fonts arrive lays out all of its texts again. Further calls do
/// nothing.
void Initialize();
} // namespace Ui
