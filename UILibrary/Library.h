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

/// Has the windows drawn without OpenGL where OpenGL itself is drawn by the processor, unless the environment names a
/// renderer. Qt's own software renderer then draws only what has changed, where the processor's OpenGL would draw the
/// whole window for every frame. Call it once the application object exists and before any window is made.
void ChooseRenderer();
} // namespace Ui
