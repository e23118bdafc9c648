/*
 * Turns one still picture into the frames of a seamless loop. The constructor does the slow work
 * once: it finds the glints, then makes mist banks and specks from one seeded generator, so the
 * order of the draws decides what a seed looks like. Frame only reads that state and works on a
 * copy, so frames can be made in any order. Motion either repeats a whole number of times per loop
 * or is invisible when it starts again.
 */
#include "tools/samples/videos/LivingPicture.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace SampleGames
{
namespace
{
constexpr int MistBankCount = 2;
constexpr int MistTravel = 220;
constexpr int SpeckCount = 70;
constexpr int GlintPhases = 32;
constexpr double Pi = std::numbers::pi;

/// How far something is through its life, which lasts one loop and begins at `phase`.
double Age(double time, double phase)
{
    // Times 0 and 1 give the same age. With phase 0.5, time 0.75 gives 0.25.
    return std::fmod(time + phase, 1.0);
}

/// Nothing at either end of a life, so that its new beginning is not seen.
double Presence(double age)
{
    return std::pow(std::sin(age * Pi), 2);
}

QImage Resized(const QImage& image, QSize size)
{
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// The colour of the brightest part of the scene.
QColor LightOf(const QImage& picture)
{
    // Shrinking to 48 pixels averages large areas, so a single bright dot does not decide the
    // colour. The pixels stay 32 bits wide, so the rows have no padding and can be read as one
    // span.
    const QImage parts = Resized(picture, {8, 6});
    const auto* pixels = reinterpret_cast<const QRgb*>(parts.constBits());
    return std::ranges::max(std::span(pixels, parts.width() * parts.height()), {}, [](QRgb rgb) { return qGray(rgb); });
}
} // namespace

// Members are initialised in the header's order, which puts `still` before `light`, and MistBank
// needs both.
LivingPicture::LivingPicture(const QImage& picture, quint32 seed)
    : still(picture.convertedTo(QImage::Format_RGB32)), random(seed), wind(seed % 2 == 0 ? -1 : 1),
      light(LightOf(still))
{
    FindGlints();
    for (int i = 0; i < MistBankCount; ++i)
        mistBanks.push_back(MistBank());
    for (int i = 0; i < SpeckCount; ++i)
    {
        // The cube makes most specks small and slow, and a few large and fast: a draw of 0.5 gives
        // 0.125, so a radius of about 2 and 1.25 times the travel.
        const double nearness = std::pow(random.bounded(1.0), 3);
        specks.push_back(
            {.Start = {random.bounded(1.0) * still.width(), (0.3 + random.bounded(0.7)) * still.height()},
             .Travel = QPointF{wind * (70 + random.bounded(60.0)), 15 - random.bounded(70.0)} * (1 + 2 * nearness),
             .Radius = 1.6 + 3.5 * nearness,
             .Phase = random.bounded(1.0)});
    }
}

QImage LivingPicture::Frame(double time) const
{
    QImage frame = still.copy();
    // Writes pixels directly, so it comes before the painter opens, and mist and specks lie over
    // the glints.
    Twinkle(frame, time);
    QPainter painter(&frame);
    DrawMist(painter, time);
    DrawSpecks(painter, time);
    return frame;
}

QImage LivingPicture::MistBank()
{
    // Wide patches of noise, large and small, that thin out towards the sky and the ground.
    const QSize size(160, 120);
    QImage bank(size, QImage::Format_ARGB32_Premultiplied);
    bank.fill(Qt::transparent);
    QPainter painter(&bank);
    for (const int cells : {5, 11, 23})
    {
        QImage noise(cells, 3 * cells, QImage::Format_ARGB32);
        for (int y = 0; y < noise.height(); ++y)
        {
            // The power moves the densest row down to about 65% of the height.
            const double band = Presence(std::pow((y + 0.5) / noise.height(), 1.6));
            for (int x = 0; x < noise.width(); ++x)
            {
                QColor patch = light;
                // Finer noise is fainter: at most 0.38 opaque with 5 cells, 0.18 with 23.
                patch.setAlphaF(static_cast<float>(band * std::pow(random.bounded(1.0), 3) * 0.85 / std::sqrt(cells)));
                noise.setPixelColor(x, y, patch);
            }
        }
        painter.drawImage(0, 0, Resized(noise, size));
    }
    painter.end();
    // The extra width lets the bank drift by MistTravel and still cover the whole picture.
    return Resized(bank, still.size() + QSize(MistTravel, 0));
}

void LivingPicture::FindGlints()
{
    // A glint is thin: brighter than what lies a few rows above it and below it. An edge is not.
    constexpr int Reach = 3;
    constexpr int LeastExcess = 12;
    const QImage gray = still.convertedTo(QImage::Format_Grayscale8);
    // Starts and ends Reach rows inside, so that `above` and `below` exist.
    for (int y = Reach; y < gray.height() - Reach; ++y)
    {
        const uchar* above = gray.constScanLine(y - Reach);
        const uchar* row = gray.constScanLine(y);
        const uchar* below = gray.constScanLine(y + Reach);
        // The value before the remainder is positive here, so the phase is a valid index from 0 to
        // 31.
        for (int x = 0, width = gray.width(); x < width; ++x)
        {
            // The phase changes slowly along a row and quickly between rows, as on rippled water.
            if (const int excess = row[x] - std::max(above[x], below[x]); excess >= LeastExcess)
                glints.push_back(
                    {{x, y}, excess, qRound(40 + 2.2 * y + 9 * std::sin(x / 17.0 + y / 5.0)) % GlintPhases});
        }
    }
}

void LivingPicture::Twinkle(QImage& frame, double time) const
{
    // Must be a whole number, or the glints would jump where the loop closes.
    constexpr int TwinklesPerLoop = 3;
    std::array<double, GlintPhases> swing{};
    for (int phase = 0; phase < GlintPhases; ++phase)
        swing[phase] = 0.75 * std::sin(2 * Pi * (TwinklesPerLoop * time - double(phase) / GlintPhases));

    for (const Glint& glint : glints)
    {
        // An excess of 20 swings by up to 15 either way, so a glint dims without vanishing.
        const auto change = static_cast<int>(glint.Excess * swing[glint.Phase]);
        const auto lit = [change](int channel) { return std::clamp(channel + change, 0, 255); };
        QRgb& pixel = reinterpret_cast<QRgb*>(frame.scanLine(glint.Place.y()))[glint.Place.x()];
        pixel = qRgb(lit(qRed(pixel)), lit(qGreen(pixel)), lit(qBlue(pixel)));
    }
}

void LivingPicture::DrawMist(QPainter& painter, double time) const
{
    for (int i = 0; i < MistBankCount; ++i)
    {
        // The two banks are half a life apart, so their opacities add up to 1 and the mist keeps
        // its strength.
        const double age = Age(time, double(i) / MistBankCount);
        painter.setOpacity(Presence(age));
        // The offset runs from -220 to 0 with wind 1, and from 0 to -220 with wind -1, so no edge
        // of the bank comes into view.
        painter.drawImage(qRound(MistTravel * (wind * (age - 0.5) - 0.5)), 0, mistBanks[i]);
    }
}

void LivingPicture::DrawSpecks(QPainter& painter, double time) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Speck& speck : specks)
    {
        const double age = Age(time, speck.Phase);
        // The sway does not end where it began, but the speck is invisible at that moment.
        const QPointF place = speck.Start + age * speck.Travel + QPointF(0, 8 * std::sin(9 * age + 40 * speck.Phase));
        QRadialGradient glow(place, speck.Radius);
        glow.setStops({{0, light.lighter(150)}, {1, Qt::transparent}});
        painter.setOpacity(0.8 * Presence(age));
        painter.setBrush(glow);
        painter.drawEllipse(place, speck.Radius, speck.Radius);
    }
}
} // namespace SampleGames
