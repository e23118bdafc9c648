#include "UILibrary/items/Images.h"

#include <QCache>
#include <QImageReader>
#include <QQmlFile>
#include <QUrl>

#include <mutex>
#include <vector>

namespace
{
/// Items are measured on the UI thread and painted on their window's render thread.
std::mutex cacheMutex;

bool IsBuiltIn(const QUrl& url)
{
    return url.scheme() == u"qrc";
}

QImageReader Reader(const QUrl& url)
{
    return QImageReader(QQmlFile::urlToLocalFileOrQrc(url));
}

/// Replaces each of `count` bytes, `step` apart, by the mean of those within `reach`.
void BoxBlur(uchar* bytes, int count, qsizetype step, int reach, std::vector<int>& sums)
{
    sums.resize(count + 1);
    for (int i = 0; i < count; ++i)
        sums[i + 1] = sums[i] + bytes[i * step];
    for (int i = 0; i < count; ++i)
        bytes[i * step] = (sums[std::min(i + reach + 1, count)] - sums[std::max(i - reach, 0)]) / (2 * reach + 1);
}
} // namespace

QSize Images::SizeOf(const QUrl& url)
{
    const auto read = [&url] { return Reader(url).size().expandedTo({0, 0}); };
    if (!IsBuiltIn(url))
        return read();

    static QHash<QUrl, QSize> sizes;
    const std::scoped_lock lock(cacheMutex);
    if (!sizes.contains(url))
        sizes.insert(url, read());
    return sizes.value(url);
}

QImage Images::Scaled(const QUrl& url, QSize size)
{
    const auto scaled = [size](const QImage& image) {
        return image.isNull() ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const auto read = [&url] {
        const QImage image = Reader(url).read();
        return image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied) : image;
    };
    if (!IsBuiltIn(url))
        return scaled(read());

    constexpr qsizetype cacheBytes = 64 << 20;
    static QCache<std::pair<QUrl, QSize>, QImage> cache(cacheBytes);
    const auto cached = [&url](QSize key, const auto& make) {
        if (const QImage* known = cache.object({url, key}))
            return *known;
        const QImage image = make();
        cache.insert({url, key}, new QImage(image), image.sizeInBytes());
        return image;
    };
    const std::scoped_lock lock(cacheMutex);
    return cached(size, [&] { return scaled(cached(QSize(), read)); });
}

void Images::Blur(QImage& image, int radius)
{
    // Three box blurs come close to a Gaussian one.
    constexpr int passes = 3, channels = 4;
    const int reach = std::max(1, radius / passes);
    std::vector<int> sums;
    for (int pass = 0; pass < passes; ++pass)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int channel = 0; channel < channels; ++channel)
                BoxBlur(image.scanLine(y) + channel, image.width(), channels, reach, sums);
        for (int byte = 0; byte < image.width() * channels; ++byte)
            BoxBlur(image.bits() + byte, image.height(), image.bytesPerLine(), reach, sums);
    }
}
