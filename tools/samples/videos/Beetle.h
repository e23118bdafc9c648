#pragma once

#include <QImage>

namespace SampleGames
{
/// A beetle that walks across the corner of a page, on a transparent ground. At the times 0 and 1 it is out of sight.
QImage BeetleFrame(double time);
} // namespace SampleGames
