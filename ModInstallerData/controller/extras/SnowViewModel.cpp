/*
 * Simulates falling snow directly in the pixels of one bitmap. A timer calls Update, which moves
 * each flake by at most one row, lets it slide off or settle on opaque pixels, and hands the
 * screen a picture every few steps. Between pictures the touched pixels are collected, so that the
 * screen learns what changed; when the list is full, the whole bitmap counts as changed. From time
 * to time the bitmap is reset to bare ground and ledges.
 */
#include "ModInstallerData/controller/extras/SnowViewModel.h"

#include <algorithm>

namespace
{
constexpr std::chrono::milliseconds StepInterval(10);
constexpr std::chrono::seconds ClearingInterval(120);
constexpr int ProgressPerRow = 200;
constexpr int StartRows = 40;
constexpr int ShortestDrift = 5;
constexpr int LongestDrift = 19;

constexpr QRgb Transparent = 0;
constexpr QRgb Ground = 0xFFFFFFFF;
// One below fully opaque: it looks the same but does not block, so flakes pass through each other
// and rest only on settled snow, ledges and ground.
constexpr int FallingAlpha = 0xFE;
constexpr int BlockingAlpha = 0xFF;

// For a flake, speeds 0 to 199 give grays 55 to 254. That stays within FallingAlpha, as a
// premultiplied format requires of its colours.
QRgb GetGray(int value, int alpha)
{
    const int gray = (value + 55) % 256;
    return qRgba(gray, gray, gray, alpha);
}

QRgb& At(QRgb* pixels, int x, int y)
{
    return pixels[y * SnowViewModel::Width + x];
}

/// So is everything beside and below the bitmap.
bool IsBlocked(QRgb* pixels, int x, int y)
{
    return x < 0 || x >= SnowViewModel::Width || y >= SnowViewModel::Height ||
           qAlpha(At(pixels, x, y)) == BlockingAlpha;
}
} // namespace

SnowViewModel::SnowViewModel(Screen screen, int flakeCount, std::vector<Ledge> ledges)
    : screen(std::move(screen)), ledges(std::move(ledges)), flakes(flakeCount)
{
    // A moving flake changes two pixels at a step.
    changed.reserve(flakes.size() * 2 * StepsPerPicture);
    InitFlakes();
    // Draws the ground and the ledges, which the marking below reads to find where a ledge's air
    // ends. The timer starts last, when all is ready.
    ClearFlakes();
    MarkAboveTheHeaps();
    this->screen.Show(bitmap, {});
    changedWhole = false;
    timer.Start(this->screen, StepInterval, [this] { Update(); });
}

void SnowViewModel::Update()
{
    // Unwatched, the snow stands still. A clearing that falls due meanwhile happens at the first
    // watched step.
    if (!screen.IsWatched())
        return;
    const bool cleared = screen.Now() >= nextClearing;
    if (cleared)
        ClearFlakes();
    MoveFlakes();
    // A clearing is shown at once, without waiting for the fourth step.
    if (++stepsUnseen >= StepsPerPicture || cleared)
    {
        stepsUnseen = 0;
        screen.Show(bitmap, {.Whole = changedWhole, .Pixels = changed});
        changed.clear();
        changedWhole = false;
        // The list of changes is empty again, so each flake must note the pixel it leaves next.
        for (Flake& flake : flakes)
            flake.Noted = false;
    }
}

void SnowViewModel::MoveFlakes()
{
    // The flakes lie scattered over the bitmap, which the frames drawn meanwhile push out of the caches: the pixels
    // below a flake a few places on are fetched while this one moves.
    constexpr size_t Ahead = 8;
    // Fetched for each step, because bits() may move the pixels to a new copy when the image is
    // shared.
    auto* pixels = reinterpret_cast<QRgb*>(bitmap.bits());
    for (size_t i = 0; i < flakes.size(); ++i)
    {
        if (i + Ahead < flakes.size())
        {
            const Flake& later = flakes[i + Ahead];
            __builtin_prefetch(&At(pixels, later.X, std::min(later.Y + 1, Height - 1)));
        }
        MoveFlake(flakes[i], pixels);
    }
}

// Flakes in the air keep their places; their pixels are wiped and come back when they next move a
// row.
void SnowViewModel::ClearFlakes()
{
    ResetBitmap();
    for (const Ledge& ledge : ledges)
        PutPixel(ledge);
    nextClearing = screen.Now() + ClearingInterval;
}

void SnowViewModel::InitFlakes()
{
    for (Flake& flake : flakes)
    {
        InitFlake(flake);
        // Spreads the first flakes over the top 40 rows. Later ones start in row 0, where
        // InitFlake puts them.
        flake.Y = static_cast<qint16>(random.bounded(StartRows));
    }
}

void SnowViewModel::InitFlake(Flake& flake)
{
    flake = {.X = static_cast<qint16>(random.bounded(Width)),
             .Speed = static_cast<quint8>(random.bounded(ProgressPerRow))};
}

void SnowViewModel::ResetBitmap()
{
    changedWhole = true;
    bitmap.fill(Transparent);
    std::fill_n(reinterpret_cast<QRgb*>(bitmap.scanLine(Height - 1)), Width, Ground);
}

// With CentreY 0.1, HalfHeight 1 and MostSnow 13, the ledge covers rows 44 to 46 and its heap rows
// 31 to 43. An unbounded heap reaches up to row 0.
QRect Ledge::HeapArea() const
{
    const QRect area = Area();
    const int rows = std::min(MostSnow, area.top());
    return {area.left(), area.top() - rows, area.width(), rows};
}

QRect Ledge::Area() const
{
    using Bitmap = SnowViewModel;
    const QPoint centre(static_cast<int>(CentreX * Bitmap::Width), static_cast<int>(CentreY * Bitmap::Height));
    const QPoint half(HalfWidth, HalfHeight);
    // Both corners belong to the rectangle, so a half width of 140 covers 281 columns. A ledge
    // that reaches past the bitmap is cut at its edge, which keeps PutPixel within the rows.
    return QRect(centre - half, centre + half) & QRect(0, 0, Bitmap::Width, Bitmap::Height);
}

void SnowViewModel::PutPixel(const Ledge& ledge)
{
    const QRect area = ledge.Area();
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(bitmap.scanLine(y)) + area.left(), area.width(), ledge.Color);
}

void SnowViewModel::MarkAboveTheHeaps()
{
    aboveTheHeaps.assign(size_t(Width) * Height, false);
    const auto* pixels = reinterpret_cast<const QRgb*>(bitmap.constBits());
    for (const Ledge& ledge : ledges)
    {
        const QRect heap = ledge.HeapArea();
        if (ledge.MostSnow == Ledge::Unbounded || heap.isEmpty())
            continue;
        // Up to whatever lies above: snow that falls past that does not come down on this ledge.
        for (int x = heap.left(); x <= heap.right(); ++x)
        {
            // For a heap from row 31 to 43 this marks row 30 and up. A flake stopped at row 30 by
            // a full heap then melts.
            for (int y = heap.top() - 1; y >= 0 && qAlpha(pixels[y * Width + x]) != BlockingAlpha; --y)
                aboveTheHeaps[size_t(y) * Width + x] = true;
        }
    }
}

bool SnowViewModel::MaySettle(int x, int y) const
{
    return !aboveTheHeaps[size_t(y) * Width + x];
}

void SnowViewModel::MoveFlake(Flake& flake, QRgb* pixels)
{
    flake.Progress += flake.Speed;
    if (flake.Progress < ProgressPerRow)
        return;
    // The remainder carries over, which keeps uneven speeds exact: at speed 150 the second step
    // reaches 300, moves a row and keeps 100. The sum stays below 400, so one row per step is
    // enough.
    flake.Progress %= ProgressPerRow;

    // Where the flake moved before since the last picture, the pixel that it leaves is among the changes already.
    if (!flake.Noted)
        Changed(flake.X, flake.Y);
    // The reference stays on the old pixel while Y already names the row below, against which the
    // tests that follow are made.
    QRgb& previous = At(pixels, flake.X, flake.Y++);
    previous = Transparent;
    if (!IsBlocked(pixels, flake.X, flake.Y))
    {
        Drift(flake);
    }
    else if (!IsBlocked(pixels, flake.X - 1, flake.Y))
    {
        --flake.X;
    }
    else if (!IsBlocked(pixels, flake.X + 1, flake.Y))
    {
        ++flake.X;
    }
    else
    {
        // Asked before InitFlake, which overwrites the position. The flake then starts anew at the
        // top, and its old pixel turns opaque or, if it melts, stays transparent.
        const bool settles = MaySettle(flake.X, flake.Y - 1);
        InitFlake(flake);
        // The settled shade comes from the new flake's speed and lies between 215 and 254, so
        // lying snow is bright throughout.
        if (settles)
            previous = GetGray(flake.Speed / 5 + 160, BlockingAlpha);
    }
    At(pixels, flake.X, flake.Y) = GetGray(flake.Speed, FallingAlpha);
    Changed(flake.X, flake.Y);
    flake.Noted = true;
}

void SnowViewModel::Changed(int x, int y)
{
    if (changedWhole)
        return;
    // Stops at the reserved capacity, so the vector does not allocate during the animation. The
    // pixels left out are covered by changedWhole.
    if (changed.size() == changed.capacity())
        changedWhole = true;
    else
        changed.emplace_back(x, y);
}

void SnowViewModel::Drift(Flake& flake)
{
    if (flake.DriftCount > flake.DriftLength)
    {
        flake.DriftCount = 0;
        // The upper bound of bounded is exclusive, hence the + 1 for lengths from 5 to 19.
        flake.DriftLength = static_cast<quint8>(random.bounded(ShortestDrift, LongestDrift + 1));
        const int x = flake.X + (random.bounded(2) == 0 ? -1 : 1);
        // The sides turn a flake back.
        flake.X = static_cast<qint16>(x < 1 ? x + 1 : std::min(x, Width - 1));
    }
    ++flake.DriftCount;
}
