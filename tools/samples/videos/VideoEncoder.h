#pragma once

#include <QImage>

#include <functional>

namespace SampleGames
{
constexpr int VideoFrameRate = 15;

/// The bytes of a Matroska file, the same for the same frames. These must all have one size, with even sides.
/// Frames with an alpha channel keep it, and are stored without loss.
QByteArray EncodeVideo(int frameCount, const std::function<QImage(int index)>& frame);
} // namespace SampleGames
