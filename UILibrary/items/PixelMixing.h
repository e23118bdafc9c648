#pragma once

#include <QtGlobal>

/// Pixels of a picture enlarged and laid over another as the renderer draws it. Enlarged to twice its size, a picture's
/// pixels are weighed a quarter and three quarters, which is done four pixels at a time. Premultiplied pixels
/// throughout.
namespace PixelMixing
{
/// Mixes two pixels, two channels at a time, with a weight of 256ths for the second.
inline quint32 Mix(quint32 first, quint32 second, quint32 weight)
{
    const quint32 rest = 256 - weight;
    const quint32 redBlue = (((first & 0xff00ff) * rest + (second & 0xff00ff) * weight) >> 8) & 0xff00ff;
    const quint32 alphaGreen = (((first >> 8) & 0xff00ff) * rest + ((second >> 8) & 0xff00ff) * weight) & 0xff00ff00;
    return alphaGreen | redBlue;
}

/// Three quarters of `near` and a quarter of `far`, channel by channel: `Mix` with a weight of 64 for `far`.
inline quint32 Quarter(quint32 near, quint32 far)
{
    // Two channels at a time: each sum has room for ten bits.
    const quint32 redBlue = ((near & 0xff00ff) * 3 + (far & 0xff00ff)) >> 2 & 0xff00ff;
    const quint32 alphaGreen = (((near >> 8) & 0xff00ff) * 3 + ((far >> 8) & 0xff00ff)) << 6 & 0xff00ff00;
    return alphaGreen | redBlue;
}

/// A premultiplied pixel laid over an opaque one, rounded as the renderer's own blending rounds.
inline quint32 Over(quint32 top, quint32 bottom)
{
    const quint32 rest = 255 - (top >> 24);
    const auto shown = [rest](quint32 channels) {
        const quint32 product = channels * rest;
        return ((product + ((product >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    };
    // A premultiplied pixel may be brighter than its alpha allows; its channels then stop at the brightest.
    const auto sum = [](quint32 one, quint32 other) {
        const quint32 total = one + other;
        return (total | ((total & 0x1000100) - ((total & 0x1000100) >> 8))) & 0xff00ff;
    };
    const quint32 redBlue = sum(top & 0xff00ff, shown(bottom & 0xff00ff));
    const quint32 alphaGreen = sum((top >> 8) & 0xff00ff, shown((bottom >> 8) & 0xff00ff));
    return alphaGreen << 8 | redBlue | 0xff000000;
}

/// What a row of the copy lies between, each from the row's first pixel: an opaque backdrop beneath it, and a picture
/// laid over it in turn (the controls above it, drawn into it as the renderer would lay them over it), which needs the
/// backdrop. Null for none.
struct Layers
{
    const quint32* Backdrop = nullptr;
    const quint32* Cover = nullptr;
};

/// A premultiplied pixel of the controls laid over an opaque one; like the renderer, a transparent one leaves it as it
/// is.
inline quint32 Covered(quint32 cover, quint32 beneath)
{
    return cover >> 24 == 0 ? beneath | 0xff000000 : Over(cover, beneath);
}

/// `pixel` of a row of the copy, laid between those layers at `x`.
inline quint32 Laid(quint32 pixel, const Layers& layers, int x)
{
    if (!layers.Backdrop)
        return pixel;
    const quint32 over = Over(pixel, layers.Backdrop[x]);
    return layers.Cover ? Covered(layers.Cover[x], over) : over;
}

/// The row of `width` pixels at `source`, twice as wide, into `target`.
void WidenTwice(const quint32* source, int width, quint32* target);
/// A row of the copy from the two widened rows beside it, `width` pixels long.
void BlendRows(const quint32* near, const quint32* far, int width, const Layers& layers, quint32* target);
/// Pixels `from` up to `to` of a row of the copy twice as wide as the two source rows of `width` pixels beside it: what
/// WidenTwice and BlendRows make of those pixels, for a few of them.
void EnlargeTwice(const quint32* near, const quint32* far, int width, int from, int to, const Layers& layers,
                  quint32* target);
/// `count` pixels of `cover` laid over the opaque ones at `beneath`, into `target`.
void Cover(const quint32* cover, const quint32* beneath, quint32* target, int count);
} // namespace PixelMixing
