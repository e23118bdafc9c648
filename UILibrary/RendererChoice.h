#pragma once

namespace Ui
{
/// Where OpenGL is drawn by the processor (Mesa's llvmpipe, as under Xvfb or in a virtual machine without a graphics
/// driver), the windows are better drawn by Qt's software renderer: it draws again only what has changed, where OpenGL
/// draws the whole window for every frame. Finding out takes a context and loads the driver, some 80 ms, so a process
/// of its own does it while the start goes on: in ours, loading the driver would hold up the start's own loading, and
/// leave the driver's memory behind.
///
/// Starts finding out, unless the environment names a renderer or the windows are not drawn with GLX on X. Call it
/// first in `main`, while the process has a single thread: it forks.
void StartChoosingRenderer();

/// Has the windows drawn by the software renderer if OpenGL turned out to be drawn by the processor. It waits a short
/// while for the answer; without one, Qt's own choice stays. Call it once the application object exists and before
/// any window is made; further calls do nothing.
void ChooseRenderer();
} // namespace Ui
