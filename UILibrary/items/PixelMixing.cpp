#include "UILibrary/items/PixelMixing.h"

#include "UILibrary/items/PixelMixingWide.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>

namespace
{
#if defined(__SSE2__)
/// Four pixels at `pixels`, which need not be aligned.
[[gnu::always_inline]] inline __m128i Load(const quint32* pixels)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
}

[[gnu::always_inline]] inline void Store(quint32* pixels, __m128i value)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), value);
}

/// Quarter for the 16-bit channels of two pixels.
[[gnu::always_inline]] inline __m128i QuarterWide(__m128i near, __m128i far)
{
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(near, near), _mm_add_epi16(near, far)), 2);
}

/// Quarter for four pixels.
[[gnu::always_inline]] inline __m128i Quarter4(__m128i near, __m128i far)
{
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(QuarterWide(_mm_unpacklo_epi8(near, zero), _mm_unpacklo_epi8(far, zero)),
                            QuarterWide(_mm_unpackhi_epi8(near, zero), _mm_unpackhi_epi8(far, zero)));
}

/// The 16-bit channels of two opaque pixels times `rest` in 255ths, which holds each pixel's weight in all four
/// channels.
[[gnu::always_inline]] inline __m128i Scale255(__m128i channels, __m128i rest)
{
    const __m128i product = _mm_mullo_epi16(channels, rest);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), _mm_set1_epi16(0x80)), 8);
}

/// Over for four pixels.
[[gnu::always_inline]] inline __m128i Over4(__m128i top, __m128i bottom)
{
    const __m128i zero = _mm_setzero_si128();
    // What shows of the bottom pixel, in both 16-bit halves of each pixel's 32 bits, and then in its four channels.
    const __m128i rest = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(top, 24));
    const __m128i pairs = _mm_or_si128(rest, _mm_slli_epi32(rest, 16));
    const __m128i shown = _mm_packus_epi16(Scale255(_mm_unpacklo_epi8(bottom, zero), _mm_unpacklo_epi32(pairs, pairs)),
                                           Scale255(_mm_unpackhi_epi8(bottom, zero), _mm_unpackhi_epi32(pairs, pairs)));
    return _mm_or_si128(_mm_adds_epu8(top, shown), _mm_set1_epi32(static_cast<int>(0xff000000)));
}

/// Four premultiplied pixels laid over four opaque ones.
[[gnu::always_inline]] inline __m128i Cover4(__m128i top, __m128i bottom)
{
    // Most of the controls' picture is transparent; like the renderer, that leaves four pixels as they are.
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xff000000));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(top, alphas), _mm_setzero_si128())) == 0xffff)
        return _mm_or_si128(bottom, alphas);
    return Over4(top, bottom);
}

/// Four pixels of the copy from those of the two widened rows beside them, laid between the layers at `x`.
[[gnu::always_inline]] inline __m128i Blend4(__m128i near, __m128i far, const PixelMixing::Layers& layers, int x)
{
    if (!layers.Backdrop)
        return Quarter4(near, far);
    // Most of the snow is transparent: there the backdrop shows as it is.
    const __m128i laid = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(near, far), _mm_setzero_si128())) == 0xffff
                             ? _mm_or_si128(Load(layers.Backdrop + x), _mm_set1_epi32(static_cast<int>(0xff000000)))
                             : Over4(Quarter4(near, far), Load(layers.Backdrop + x));
    return layers.Cover ? Cover4(Load(layers.Cover + x), laid) : laid;
}

/// Pixels x up to x + 4 of a row twice as wide as `source`, which has four pixels from (x - 1) / 2 on.
[[gnu::always_inline]] inline __m128i WidenFour(const quint32* source, int x)
{
    // Each pixel of the source becomes two, each of them mixed with its neighbour on that side.
    const __m128i around = Load(source + (x - 1) / 2);
    if (x % 2 == 0)
        return Quarter4(_mm_shuffle_epi32(around, _MM_SHUFFLE(2, 2, 1, 1)),
                        _mm_shuffle_epi32(around, _MM_SHUFFLE(3, 1, 2, 0)));
    return Quarter4(_mm_shuffle_epi32(around, _MM_SHUFFLE(2, 1, 1, 0)),
                    _mm_shuffle_epi32(around, _MM_SHUFFLE(1, 2, 0, 1)));
}
#endif

/// Pixel `x` of a row twice as wide as `source`.
quint32 WidenedPixel(const quint32* source, int width, int x)
{
    // Beyond the edges the edge pixel goes on.
    const int pixel = x / 2;
    return PixelMixing::Quarter(source[pixel],
                                source[x % 2 == 0 ? std::max(pixel - 1, 0) : std::min(pixel + 1, width - 1)]);
}
} // namespace

void PixelMixing::WidenTwice(const quint32* source, int width, quint32* target)
{
    if (width <= 0)
        return;
    const auto widenOne = [&](int x) {
        target[2 * x] = WidenedPixel(source, width, 2 * x);
        target[2 * x + 1] = WidenedPixel(source, width, 2 * x + 1);
    };
    widenOne(0);
    int x = 1;
#if defined(__SSE2__)
    for (; x + 5 <= width; x += 4)
    {
        const __m128i pixels = Load(source + x);
        const __m128i left = Quarter4(pixels, Load(source + x - 1));
        const __m128i right = Quarter4(pixels, Load(source + x + 1));
        Store(target + 2 * x, _mm_unpacklo_epi32(left, right));
        Store(target + 2 * x + 4, _mm_unpackhi_epi32(left, right));
    }
#endif
    for (; x < width; ++x)
        widenOne(x);
}

void PixelMixing::BlendRows(const quint32* near, const quint32* far, int width, const Layers& layers, quint32* target)
{
    int x = Wide::Available() ? Wide::BlendRows(near, far, width, layers, target) : 0;
#if defined(__SSE2__)
    for (; x + 4 <= width; x += 4)
        Store(target + x, Blend4(Load(near + x), Load(far + x), layers, x));
#endif
    for (; x < width; ++x)
        target[x] = Laid(Quarter(near[x], far[x]), layers, x);
}

void PixelMixing::EnlargeTwice(const quint32* near, const quint32* far, int width, int from, int to,
                               const Layers& layers, quint32* target)
{
    const auto one = [&](int x) {
        target[x] = Laid(Quarter(WidenedPixel(near, width, x), WidenedPixel(far, width, x)), layers, x);
    };
    int x = from;
#if defined(__SSE2__)
    // Four at a time from where the run begins, and the last four where it ends: a flake reaches four pixels of a row,
    // which groups fixed in the row would split in two. The pixels at the edges have no neighbour on one side.
    const int lastFour = 2 * width - 6;
    if (x == 0 && to > 0)
        one(x++);
    const auto four = [&](int at) { Store(target + at, Blend4(WidenFour(near, at), WidenFour(far, at), layers, at)); };
    for (; x + 4 <= to && x <= lastFour; x += 4)
        four(x);
    // Computed again, a pixel comes out the same.
    if (x < to && to - 4 >= std::max(from, 1) && to - 4 <= lastFour)
    {
        four(to - 4);
        x = to;
    }
#endif
    for (; x < to; ++x)
        one(x);
}

void PixelMixing::Cover(const quint32* cover, const quint32* beneath, quint32* target, int count)
{
    int x = Wide::Available() ? Wide::Cover(cover, beneath, target, count) : 0;
#if defined(__SSE2__)
    for (; x + 4 <= count; x += 4)
        Store(target + x, Cover4(Load(cover + x), Load(beneath + x)));
#endif
    for (; x < count; ++x)
        target[x] = Covered(cover[x], beneath[x]);
}
