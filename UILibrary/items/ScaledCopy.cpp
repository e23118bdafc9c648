/*
 * Keeps a scaled copy of a picture up to date by computing again just the pixels that its changes
 * reach. Resize builds tables both ways: which source pixels a pixel of the copy mixes, and which
 * pixels of the copy a source pixel reaches. Follow renews them when a size or the opacity
 * changes, then either has ComputeWhole do everything or marks a bit for each pixel reached and
 * hands the runs of marked bits to ComputeRow. The marks are cleared as they are read, so none
 * outlive a call.
 */
#include "UILibrary/items/ScaledCopy.h"

#include "UILibrary/items/PixelMixing.h"

#include <algorithm>
#include <bit>

namespace
{
/// The pixel of the source under the centre of each pixel of the copy, as the renderer's smooth scaling takes it.
std::vector<int> Centres(int source, int size)
{
    std::vector<int> centres(size);
    // Counted in 256ths of a source pixel, with whole numbers at the middle of a pixel: from 2
    // pixels to 4 this gives -64, 64, 192 and 320. The product needs 64 bits, as going from 1920
    // to 3840 reaches about 3.8 thousand million.
    for (int i = 0; i < size; ++i)
        centres[i] = static_cast<int>((static_cast<qint64>(2 * i + 1) * source * 256 / size - 256) / 2);
    return centres;
}

} // namespace

void ScaledCopy::Follow(const QImage& source, QSize size, const FrameChanges& changes, const QImage& backdrop)
{
    Follow(source, size, changes, backdrop, nullptr);
}

void ScaledCopy::Follow(const QImage& source, QSize size, const FrameChanges& changes, const QImage& backdrop,
                        const Elsewhere& into)
{
    Follow(source, size, changes, backdrop, &into);
}

void ScaledCopy::Follow(const QImage& source, QSize size, const FrameChanges& changes, const QImage& backdrop,
                        const Elsewhere* into)
{
    // The backdrop is read as one quint32 a pixel at the copy's own coordinates; one of another
    // size or depth, or with alpha, is ignored and the copy keeps its transparency.
    const bool laidOver =
        !backdrop.isNull() && backdrop.size() == size && !backdrop.hasAlphaChannel() && backdrop.depth() == 32;
    // The copy has an alpha channel just when no backdrop is used, so gaining or losing one calls
    // for a new picture.
    const bool resized = copy.size() != size || sourceSize != source.size() || copy.hasAlphaChannel() == laidOver;
    if (resized)
        Resize(source.size(), size, laidOver);
    // Another backdrop, or another frame of it, shows through everywhere.
    const qint64 key = laidOver ? backdrop.cacheKey() : 0;
    const bool anotherBackdrop = std::exchange(backdropKey, key) != key;
    if (copy.isNull() || source.isNull())
        return;
    const bool elsewhere = into != nullptr;
    const QImage* cover = elsewhere ? &into->Cover : nullptr;
    if (elsewhere && (!laidOver || cover->size() != size || cover->format() != QImage::Format_ARGB32_Premultiplied))
        return;
    // A call that went elsewhere left the copy without that frame's changes, and marking the new
    // ones alone would not catch up. The caller's pixels get no such check: they must already hold
    // the last state.
    const bool copyBehind = !elsewhere && !copyCurrent;
    copyCurrent = !elsewhere;
    // Taken once: each access through the picture checks whether it is shared.
    const Pixels pixels{.Source = reinterpret_cast<const quint32*>(source.constBits()),
                        .SourceStride = source.bytesPerLine() / 4,
                        .Target = elsewhere ? into->Pixels : reinterpret_cast<quint32*>(copy.bits()),
                        .TargetStride = elsewhere ? into->Stride : copy.bytesPerLine() / 4,
                        .Backdrop = laidOver ? reinterpret_cast<const quint32*>(backdrop.constBits()) : nullptr,
                        .BackdropStride = backdrop.bytesPerLine() / 4,
                        .Cover = elsewhere ? reinterpret_cast<const quint32*>(cover->constBits()) : nullptr,
                        .CoverStride = elsewhere ? cover->bytesPerLine() / 4 : 0};
    if (resized || anotherBackdrop || changes.Whole || copyBehind)
        return ComputeWhole(pixels);
    // The pixels that the changes reach are marked first, and then computed once each in the order of memory: the
    // areas of neighbouring changes overlap, and visiting them one by one would skip about a picture of megabytes.
    for (const QPoint pixel : changes.Pixels)
    {
        if (!FrameChanges::Within(pixel, sourceSize))
            continue;
        const Reach down = rowReach[pixel.y()];
        const ReachMarks marks = columnMarks[pixel.x()];
        // A source pixel that no row of the copy uses, as can happen when reducing, has From above
        // To, and the loop does not run.
        for (int y = down.From; y <= down.To; ++y)
        {
            if (!marks.Fits)
            {
                MarkStale(y, columnReach[pixel.x()].From, columnReach[pixel.x()].To + 1);
                continue;
            }
            staleRows[y] = true;
            quint64* words = stale.data() + y * wordsPerRow + marks.Word;
            words[0] |= marks.First;
            // The next word may belong to the row below, or lie past the end after the last row,
            // so it is touched just when the reach spills over.
            if (marks.Next)
                words[1] |= marks.Next;
        }
    }
    for (int y = 0; y < size.height(); ++y)
    {
        Prefetch(pixels, y + PrefetchRows);
        if (!staleRows[y])
            continue;
        staleRows[y] = false;
        quint64* words = stale.data() + y * wordsPerRow;
        for (int word = 0; word < wordsPerRow; ++word)
        {
            // Each run of marked pixels in turn.
            quint64 bits = std::exchange(words[word], 0);
            while (bits)
            {
                const int first = std::countr_zero(bits);
                const int length = std::countr_one(bits >> first);
                const int from = word * 64 + first;
                ComputeRow(pixels, y, from, std::min(from + length, size.width()));
                // Shifting by 64 is undefined, hence the zero. Of the bits 1101100 the first pass
                // takes pixels 2 and 3 and leaves 1100000.
                bits = length + first >= 64 ? 0 : bits & (~quint64(0) << (first + length));
            }
        }
    }
}

void ScaledCopy::Prefetch(const Pixels& pixels, int y) const
{
    // The marked pixels lie scattered over megabytes, which the frame before has pushed out of the caches: fetched a
    // few rows ahead, they are there when the row's turn comes.
    if (y >= std::ssize(rows) || !staleRows[y])
        return;
    const quint64* words = stale.data() + y * wordsPerRow;
    const quint32* upper = pixels.Source + rows[y].First * pixels.SourceStride;
    const quint32* lower = pixels.Source + rows[y].Second * pixels.SourceStride;
    const quint32* target = pixels.Target + y * pixels.TargetStride;
    for (int word = 0; word < wordsPerRow; ++word)
    {
        // Most words of a row are unmarked.
        for (quint64 marks = words[word]; marks != 0;)
        {
            // One fetch serves 16 pixels, which are 64 bytes: bit 37 gives 32, and the bits up to
            // 47 are then dropped.
            const int line = std::countr_zero(marks) / PixelsPerLine * PixelsPerLine;
            marks &= line + PixelsPerLine >= 64 ? 0 : ~quint64(0) << (line + PixelsPerLine);
            const int x = word * 64 + line;
            __builtin_prefetch(target + x, 1);
            if (pixels.Backdrop)
                __builtin_prefetch(pixels.Backdrop + y * pixels.BackdropStride + x);
            if (pixels.Cover)
                __builtin_prefetch(pixels.Cover + y * pixels.CoverStride + x);
            __builtin_prefetch(upper + columns[x].First);
            __builtin_prefetch(lower + columns[x].First);
        }
    }
}

void ScaledCopy::MarkStale(int y, int from, int to)
{
    staleRows[y] = true;
    quint64* words = stale.data() + y * wordsPerRow;
    for (int x = from; x < to;)
    {
        const int bit = x % 64;
        const int count = std::min(64 - bit, to - x);
        // From 60 to 130 this marks 4 bits, then a full word, then 2. The full word has its own
        // case because a shift by 64 is undefined.
        words[x / 64] |= (count == 64 ? ~quint64(0) : ((quint64(1) << count) - 1)) << bit;
        x += count;
    }
}

void ScaledCopy::Resize(QSize source, QSize size, bool opaque)
{
    sourceSize = source;
    // An opaque copy lets the renderer leave out what lies beneath it.
    copy = QImage(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    twice = !source.isEmpty() && size == source * 2;
    if (copy.isNull() || source.isEmpty())
        return;
    const auto between = [](int sourceLength, int length) {
        std::vector<Between> table(length);
        const std::vector<int> centres = Centres(sourceLength, length);
        for (int i = 0; i < length; ++i)
        {
            // Beyond the edges the edge pixel goes on.
            const int first = centres[i] >> 8;
            // A centre of -64 lies 192 past pixel -1: both neighbours become pixel 0, and the
            // distance mixes it with itself.
            table[i] = {.First = std::clamp(first, 0, sourceLength - 1),
                        .Second = std::clamp(first + 1, 0, sourceLength - 1),
                        .Distance = centres[i] & 0xff};
        }
        return table;
    };
    // Turns the table round. Each reach starts empty, from past the end to -1, so the first pixel
    // found sets both ends. From 2 pixels to 4, source pixel 0 reaches 0 to 2 and pixel 1 reaches
    // 1 to 3.
    const auto reach = [](const std::vector<Between>& table, int sourceLength) {
        std::vector<Reach> reaches(sourceLength, {.From = static_cast<int>(table.size()), .To = -1});
        for (int i = 0; i < std::ssize(table); ++i)
        {
            for (const int pixel : {table[i].First, table[i].Second})
                reaches[pixel] = {.From = std::min(reaches[pixel].From, i), .To = std::max(reaches[pixel].To, i)};
        }
        return reaches;
    };
    columns = between(source.width(), size.width());
    rows = between(source.height(), size.height());
    columnReach = reach(columns, source.width());
    rowReach = reach(rows, source.height());
    columnMarks.resize(columnReach.size());
    std::ranges::transform(columnReach, columnMarks.begin(), [](Reach across) {
        const int count = across.To + 1 - across.From;
        if (count <= 0)
            return ReachMarks{};
        if (count > 64)
            return ReachMarks{.Fits = false};
        const quint64 run = count == 64 ? ~quint64(0) : (quint64(1) << count) - 1;
        const int bit = across.From % 64;
        // A reach of 62 to 65 sets bits 62 and 63 in its first word and bits 0 and 1 in the next.
        // At bit 0 nothing spills over, and the shift by 64 is avoided.
        return ReachMarks{.Word = across.From / 64, .First = run << bit, .Next = bit == 0 ? 0 : run >> (64 - bit)};
    });
    wordsPerRow = (size.width() + 63) / 64;
    stale.assign(static_cast<size_t>(wordsPerRow) * size.height(), 0);
    staleRows.assign(size.height(), false);
}

void ScaledCopy::ComputeRow(const Pixels& pixels, int y, int from, int to)
{
    const Between row = rows[y];
    const quint32* upper = pixels.Source + row.First * pixels.SourceStride;
    const quint32* lower = pixels.Source + row.Second * pixels.SourceStride;
    quint32* target = pixels.Target + y * pixels.TargetStride;
    const PixelMixing::Layers layers = LayersOf(pixels, y);
    if (twice)
    {
        // The nearer source row is the one that the row of the copy lies three quarters of the way to.
        const bool upperNearer = row.Distance < 128;
        return PixelMixing::EnlargeTwice(upperNearer ? upper : lower, upperNearer ? lower : upper, sourceSize.width(),
                                         from, to, layers, target);
    }
    for (int x = from; x < to; ++x)
    {
        const Between column = columns[x];
        const quint32 topLeft = upper[column.First];
        const quint32 topRight = upper[column.Second];
        const quint32 bottomLeft = lower[column.First];
        const quint32 bottomRight = lower[column.Second];
        // Along both source rows first, then between them: at a distance of 64, channels of 100
        // and 200 mix to (100 * 192 + 200 * 64) / 256 = 125. Four empty pixels mix to zero without
        // the work.
        const quint32 mixed =
            (topLeft | topRight | bottomLeft | bottomRight) == 0
                ? 0
                : PixelMixing::Mix(PixelMixing::Mix(topLeft, topRight, column.Distance),
                                   PixelMixing::Mix(bottomLeft, bottomRight, column.Distance), row.Distance);
        target[x] = PixelMixing::Laid(mixed, layers, x);
    }
}

PixelMixing::Layers ScaledCopy::LayersOf(const Pixels& pixels, int y)
{
    // A missing layer must stay null, as an offset added to it would make it look present.
    return {.Backdrop = pixels.Backdrop ? pixels.Backdrop + y * pixels.BackdropStride : nullptr,
            .Cover = pixels.Cover ? pixels.Cover + y * pixels.CoverStride : nullptr};
}

void ScaledCopy::ComputeWhole(const Pixels& pixels)
{
    const int width = copy.width();
    if (!twice)
    {
        for (int y = 0; y < copy.height(); ++y)
            ComputeRow(pixels, y, 0, width);
        return;
    }
    // Each source row, widened once, goes into four rows of the copy: the source rows around a row of the copy are
    // kept, three at a time.
    widened.resize(3 * static_cast<size_t>(width));
    // The source row in each slot. It starts with none at each call, because the source's pixels
    // may have changed since the last.
    int held[3] = {-1, -1, -1};
    const auto widenedRow = [&](int row) {
        row = std::clamp(row, 0, sourceSize.height() - 1);
        quint32* slot = widened.data() + (row % 3) * width;
        // Neighbouring rows differ modulo 3, so fetching one never overwrites the other of the
        // pair being blended.
        if (std::exchange(held[row % 3], row) != row)
            PixelMixing::WidenTwice(pixels.Source + row * pixels.SourceStride, sourceSize.width(), slot);
        return slot;
    };
    for (int y = 0; y < copy.height(); ++y)
    {
        // Row 4 of the copy takes three quarters of source row 2 and a quarter of row 1; row 5
        // takes row 2 again, with row 3.
        const int row = y / 2;
        PixelMixing::BlendRows(widenedRow(row), widenedRow(y % 2 == 0 ? row - 1 : row + 1), width, LayersOf(pixels, y),
                               pixels.Target + y * pixels.TargetStride);
    }
}
