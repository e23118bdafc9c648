#pragma once

#include "UILibrary/items/PixelMixing.h"

/// PixelMixing eight pixels at a time, where the processor has AVX2: a window's whole picture is laid over and under
/// its layers for each frame of a video, which then takes half the time. Each function does what the one of the same
/// name in PixelMixing does, for the first pixels of a multiple of eight, and returns how many it did.
namespace PixelMixing::Wide
{
bool Available();
int BlendRows(const quint32* near, const quint32* far, int width, const Layers& layers, quint32* target);
int Cover(const quint32* cover, const quint32* beneath, quint32* target, int count);
} // namespace PixelMixing::Wide
