#pragma once

#include "ModInstallerData/controller/backgrounds/AnimationTimer.h"

#include <QImage>
#include <QRandomGenerator>

#include <limits>
#include <vector>

/// A bar that snow settles on. Its centre is given in shares of the bitmap, its size in pixels.
struct Ledge
{
    static constexpr int Unbounded = std::numeric_limits<int>::max();

    double CentreX;
    double CentreY;
    int HalfWidth;
    int HalfHeight;
    /// The most rows of snow that heap up on it, so that they stay clear of the texts above.
    int MostSnow = Unbounded;
    QRgb Color = 0xFF000000;

    /// The pixels of the bitmap that it covers, from the centre less its half size to the centre plus it.
    QRect Area() const;
    /// Where its snow may lie, at its highest: the rows above it, up to `MostSnow` of them.
    QRect HeapArea() const;
};

/// Snow that falls through a transparent bitmap and piles up on its last row and on the ledges. The bitmap is all the
/// state that the lying snow has: a pixel that is fully opaque stops a flake.
class SnowViewModel
{
public:
    static constexpr int Width = 800;
    static constexpr int Height = 450;
    /// The flakes move every 10 ms, but a picture of every fourth step, 25 a second as on television, is enough for the
    /// eye and costs a quarter of 100.
    static constexpr int StepsPerPicture = 4;

    /// Shows the bitmap and begins to snow.
    SnowViewModel(Screen screen, int flakeCount, std::vector<Ledge> ledges);

    const QImage& Bitmap() const { return bitmap; }

    /// While the screen is watched: takes a step, shows every fourth, and now and then clears the snow. A timer calls
    /// this every 10 ms.
    void Update();
    /// One step of every flake.
    void MoveFlakes();
    /// Takes the lying snow away.
    void ClearFlakes();

private:
    struct Flake
    {
        qint16 X;
        qint16 Y;
        /// Grows by `Speed` with every step, until it is enough for a row.
        qint16 Progress;
        /// Also its shade: a slow flake is far away and dim.
        quint8 Speed;
        /// Rows fallen since the last sideways step, and rows until the next.
        quint8 DriftCount;
        quint8 DriftLength;
        /// Its pixel is among the changes that the next picture shows.
        bool Noted;
    };

    void InitFlakes();
    void InitFlake(Flake& flake);
    void ResetBitmap();
    void PutPixel(const Ledge& ledge);
    /// Marks where the snow would rise above what its ledge bears. The ledges are drawn.
    void MarkAboveTheHeaps();
    void MoveFlake(Flake& flake, QRgb* pixels);
    /// Whether a flake may settle there, or melts, where a ledge bears no more snow.
    bool MaySettle(int x, int y) const;
    /// Notes a pixel that the next picture shows changed.
    void Changed(int x, int y);
    void Drift(Flake& flake);

    const Screen screen;
    const std::vector<Ledge> ledges;
    QImage bitmap{Width, Height, QImage::Format_ARGB32_Premultiplied};
    std::vector<Flake> flakes;
    /// The pixels where a ledge's snow would rise above its most.
    std::vector<bool> aboveTheHeaps;
    /// The pixels changed since the last picture, unless all of them may have.
    std::vector<QPoint> changed;
    bool changedWhole = true;
    QRandomGenerator random{QRandomGenerator::global()->generate()};
    Clock::Time nextClearing;
    /// The first step is shown at once.
    int stepsUnseen = StepsPerPicture - 1;
    AnimationTimer timer;
};
