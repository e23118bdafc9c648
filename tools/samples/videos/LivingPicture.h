#pragma once

#include <QImage>
#include <QRandomGenerator>

#include <vector>

class QPainter;

namespace SampleGames
{
/// Brings a painted scene to life in its own colours: mist drifts through it, its glints on the water, its stars and
/// lamps twinkle, and specks float on the wind.
class LivingPicture
{
public:
    /// The seed decides the weather.
    LivingPicture(const QImage& picture, quint32 seed);

    /// `time` runs from 0 to 1, where the loop closes without a seam.
    QImage Frame(double time) const;

private:
    struct Glint
    {
        QPoint Place;
        /// How much brighter it is than what lies around it.
        int Excess;
        int Phase;
    };

    struct Speck
    {
        QPointF Start;
        QPointF Travel;
        double Radius;
        double Phase;
    };

    QImage MistBank();
    void FindGlints();
    void Twinkle(QImage& frame, double time) const;
    void DrawMist(QPainter& painter, double time) const;
    void DrawSpecks(QPainter& painter, double time) const;

    QImage still;
    QRandomGenerator random;
    /// -1 to the left, 1 to the right.
    int wind;
    QColor light;
    std::vector<QImage> mistBanks;
    std::vector<Glint> glints;
    std::vector<Speck> specks;
};
} // namespace SampleGames
