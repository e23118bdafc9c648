#pragma once

#include <QtGlobal>

/// Pixels of a picture enlarged and laid over another as the renderer draws it. Enlarged to twice its size, a picture's
/// pixels are weighed a quarter and three quarters, which is done four pixels at a time. Premultiplied pixels
/// throughout.
namespace PixelMixing
{
/// Three quarters of `near` and a quarter of `far`, channel by channel.
quint32 Quarter(quint32 near, quint32 far);
/// A premultiplied pixel laid over an opaque one, rounded as the renderer's own blending rounds.
quint32 Over(quint32 top, quint32 bottom);

/// The row of `width` pixels at `source`, twice as wide, into `target`.
void WidenTwice(const quint32* source, int width, quint32* target);
/// A row of the copy from the two widened rows beside it, `width` pixels long; laid over `backdrop` unless that is
/// null.
void BlendRows(const quint32* near, const quint32* far, int width, const quint32* backdrop, quint32* target);
} // namespace PixelMixing
