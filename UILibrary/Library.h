#pragma once

namespace Ui
{
/// Makes `import UILibrary` and the built-in fonts available, and sets how the layouts' scripts run. Call it once the
/// application object exists and before any window is made: a window that sees fonts arrive lays out all of its texts
/// again. Further calls do nothing.
void Initialize();
} // namespace Ui
