/*
 * Blends rows of premultiplied pixels eight at a time with AVX2. BlendRows mixes two rows three to
 * one and lays the result between a backdrop and a cover, while Cover lays one row over another.
 * Both stop after the last full group of eight and return how many pixels they did, so the caller
 * has to finish the row from there. Available must have returned true before either is called on
 * x86-64; elsewhere they do nothing.
 */
#include "UILibrary/items/PixelMixingWide.h"

#if defined(__x86_64__)
#include <immintrin.h>

// Only these functions use AVX2, and only once Available() has said that the processor has it.
#define KORVATH_WIDE gnu::target("avx2")

namespace
{
[[KORVATH_WIDE, gnu::always_inline]] inline __m256i Load(const quint32* pixels)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
}

[[KORVATH_WIDE, gnu::always_inline]] inline void Store(quint32* pixels, __m256i value)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels), value);
}

[[KORVATH_WIDE, gnu::always_inline]] inline __m256i Alphas()
{
    return _mm256_set1_epi32(static_cast<int>(0xff000000));
}

/// Whether all eight pixels are zero in the bits of `mask`.
[[KORVATH_WIDE, gnu::always_inline]] inline bool Clear(__m256i pixels, __m256i mask)
{
    return _mm256_testz_si256(pixels, mask) != 0;
}

// As in PixelMixing.cpp, on the 16-bit channels of two pixels in each half of the register: AVX2 unpacks and packs
// within each half, which keeps the pixels in their order.
[[KORVATH_WIDE, gnu::always_inline]] inline __m256i QuarterWide(__m256i near, __m256i far)
{
    // Three times near plus far is at most 4 * 255 = 1020, well within 16 bits; 200 and 100 give
    // 700 >> 2 = 175.
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(near, near), _mm256_add_epi16(near, far)), 2);
}

[[KORVATH_WIDE, gnu::always_inline]] inline __m256i Quarter8(__m256i near, __m256i far)
{
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(QuarterWide(_mm256_unpacklo_epi8(near, zero), _mm256_unpacklo_epi8(far, zero)),
                               QuarterWide(_mm256_unpackhi_epi8(near, zero), _mm256_unpackhi_epi8(far, zero)));
}

[[KORVATH_WIDE, gnu::always_inline]] inline __m256i Scale255(__m256i channels, __m256i rest)
{
    // The largest product, 255 * 255 = 65025, grows to 65407 with what is added, which still fits
    // 16 unsigned bits. 200 * 128 gives 25600 + 100 + 128, and the shift makes that 100.
    const __m256i product = _mm256_mullo_epi16(channels, rest);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(product, _mm256_srli_epi16(product, 8)), _mm256_set1_epi16(0x80)), 8);
}

[[KORVATH_WIDE, gnu::always_inline]] inline __m256i Over8(__m256i top, __m256i bottom)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i rest = _mm256_sub_epi32(_mm256_set1_epi32(255), _mm256_srli_epi32(top, 24));
    // 255 less the top pixel's alpha is copied to both halves of its 32 bits, and the unpacking
    // below doubles it again: one factor for each of the four channels.
    const __m256i pairs = _mm256_or_si256(rest, _mm256_slli_epi32(rest, 16));
    const __m256i shown =
        _mm256_packus_epi16(Scale255(_mm256_unpacklo_epi8(bottom, zero), _mm256_unpacklo_epi32(pairs, pairs)),
                            Scale255(_mm256_unpackhi_epi8(bottom, zero), _mm256_unpackhi_epi32(pairs, pairs)));
    return _mm256_or_si256(_mm256_adds_epu8(top, shown), Alphas());
}

[[KORVATH_WIDE, gnu::always_inline]] inline __m256i Cover8(__m256i top, __m256i bottom)
{
    // The short way needs all eight to be transparent. In a mixed group a pixel of zero still
    // changes nothing: with a rest of 255, a channel of 200 scales back to 200.
    return Clear(top, Alphas()) ? _mm256_or_si256(bottom, Alphas()) : Over8(top, bottom);
}
} // namespace

bool PixelMixing::Wide::Available()
{
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}

[[KORVATH_WIDE]] int PixelMixing::Wide::BlendRows(const quint32* near, const quint32* far, int width,
                                                  const Layers& layers, quint32* target)
{
    int x = 0;
    for (; x + 8 <= width; x += 8)
    {
        const __m256i nearer = Load(near + x);
        const __m256i farther = Load(far + x);
        if (!layers.Backdrop)
        {
            Store(target + x, Quarter8(nearer, farther));
            continue;
        }
        const __m256i backdrop = Load(layers.Backdrop + x);
        // Where both rows are zero throughout, the blend would give the backdrop back, so it is
        // skipped.
        const __m256i laid = Clear(_mm256_or_si256(nearer, farther), _mm256_set1_epi32(-1))
                                 ? _mm256_or_si256(backdrop, Alphas())
                                 : Over8(Quarter8(nearer, farther), backdrop);
        Store(target + x, layers.Cover ? Cover8(Load(layers.Cover + x), laid) : laid);
    }
    return x;
}

[[KORVATH_WIDE]] int PixelMixing::Wide::Cover(const quint32* cover, const quint32* beneath, quint32* target, int count)
{
    int x = 0;
    for (; x + 8 <= count; x += 8)
        Store(target + x, Cover8(Load(cover + x), Load(beneath + x)));
    return x;
}

#else

bool PixelMixing::Wide::Available()
{
    return false;
}

// None done, which leaves the whole row to the caller.
int PixelMixing::Wide::BlendRows(const quint32*, const quint32*, int, const Layers&, quint32*)
{
    return 0;
}

int PixelMixing::Wide::Cover(const quint32*, const quint32*, quint32*, int)
{
    return 0;
}

#endif
