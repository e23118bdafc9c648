#pragma once

#include "UILibrary/items/FrameChanges.h"
#include "UILibrary/items/PixelMixing.h"

#include <QImage>

#include <vector>

/// A picture enlarged or reduced as smoothly as the renderer would, which follows the changes of the picture pixel by
/// pixel. Snow changes a few thousand pixels of its picture at each step: computing only what they touch costs a small
/// part of what scaling the whole picture again for every frame would.
class ScaledCopy
{
public:
    /// The copy of `source` at `size`. Premultiplied pixels are expected. Given an opaque `backdrop` of that size, the
    /// copy is the picture laid over it, and opaque too.
    void Follow(const QImage& source, QSize size, const FrameChanges& changes, const QImage& backdrop = {});

    /// Where a copy laid over its backdrop is drawn instead of into its own picture: into pixels `Stride` apart that
    /// held the copy as the last call left it, with `Cover` (premultiplied, of the copy's size) laid over it in the
    /// same pass. The copy's own picture is then computed anew when it is next asked for.
    struct Elsewhere
    {
        quint32* Pixels;
        qsizetype Stride;
        const QImage& Cover;
    };
    void Follow(const QImage& source, QSize size, const FrameChanges& changes, const QImage& backdrop,
                const Elsewhere& into);

    const QImage& Image() const { return copy; }

private:
    /// Which two source pixels a pixel of the copy lies between, and how far from the first, in 256ths.
    struct Between
    {
        int First;
        int Second;
        int Distance;
    };
    /// The pixels of the copy whose value one source pixel goes into.
    struct Reach
    {
        int From;
        int To;
    };

    /// The marks that a source column's reach sets in a row of the copy: in one word, and maybe in the next. A reach
    /// wider than a word is marked pixel run by pixel run.
    struct ReachMarks
    {
        int Word = 0;
        quint64 First = 0;
        quint64 Next = 0;
        bool Fits = true;
    };

    struct Pixels
    {
        const quint32* Source;
        qsizetype SourceStride;
        quint32* Target;
        qsizetype TargetStride;
        /// Null without a backdrop.
        const quint32* Backdrop;
        qsizetype BackdropStride;
        /// Laid over the copy; null for none.
        const quint32* Cover;
        qsizetype CoverStride;
    };

    /// Into the copy's own picture where `into` is null.
    void Follow(const QImage& source, QSize size, const FrameChanges& changes, const QImage& backdrop,
                const Elsewhere* into);

    void Resize(QSize source, QSize size, bool opaque);
    static constexpr int PrefetchRows = 3;
    static constexpr int PixelsPerLine = 16;

    void MarkStale(int y, int from, int to);
    void Prefetch(const Pixels& pixels, int y) const;
    /// Pixels `from` up to `to` of row `y`.
    void ComputeRow(const Pixels& pixels, int y, int from, int to);
    static PixelMixing::Layers LayersOf(const Pixels& pixels, int y);
    /// All of the copy. A copy of twice the size is computed four pixels at a time.
    void ComputeWhole(const Pixels& pixels);

    QImage copy;
    /// Whether `copy` holds what the last call computed, which went elsewhere otherwise.
    bool copyCurrent = false;
    QSize sourceSize;
    qint64 backdropKey = 0;
    std::vector<Between> columns;
    std::vector<Between> rows;
    std::vector<Reach> columnReach;
    std::vector<ReachMarks> columnMarks;
    std::vector<Reach> rowReach;
    /// The pixels of the copy that changes have reached, a bit each, and the rows that hold any.
    std::vector<quint64> stale;
    std::vector<bool> staleRows;
    /// A copy of twice the size is computed four pixels at a time.
    bool twice = false;
    /// For the whole of such a copy: source rows widened to the copy's width.
    std::vector<quint32> widened;
    int wordsPerRow = 0;
};
