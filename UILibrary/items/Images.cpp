#include "UILibrary/items/Images.h"

#include <QBuffer>
#include <QCache>
#include <QCoreApplication>
#include <QImageReader>
#include <QPointer>
#include <QQmlFile>
#include <QRunnable>
#include <QThreadPool>
#include <QUrl>

#include <future>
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

QImage Decoded(const QUrl& url)
{
    QImage image = Reader(url).read();
    // In place, without a second buffer of the picture's size.
    return image.hasAlphaChannel() ? std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied) : image;
}

/// Built-in pictures at their own size, and at each size that they were drawn at. Guarded by cacheMutex.
QCache<std::pair<QUrl, QSize>, QImage>& BuiltIn()
{
    constexpr qsizetype cacheBytes = 64 << 20;
    static QCache<std::pair<QUrl, QSize>, QImage> cache(cacheBytes);
    return cache;
}

QImage Remember(const QUrl& url, QSize size, const QImage& image)
{
    BuiltIn().insert({url, size}, new QImage(image), image.sizeInBytes());
    return image;
}

class Decoding;
/// The built-in pictures that wait for a thread or are being decoded. Guarded by cacheMutex.
QHash<QUrl, Decoding*> decodings;

/// Decodes a built-in picture into the cache, on a thread of its own pool. The pool deletes it when it has run.
class Decoding : public QRunnable
{
public:
    explicit Decoding(QUrl url) : url(std::move(url)) {}

    /// The application owns it, so that no picture is still being decoded once the application has ended. Null
    /// from then on.
    static QThreadPool* Pool()
    {
        static const QPointer<QThreadPool> pool = MadePool();
        return pool;
    }

    std::shared_future<void> Finished() const { return finished; }

    void run() override
    {
        const QImage image = Decoded(url);
        const std::scoped_lock lock(cacheMutex);
        Remember(url, QSize(), image);
        decodings.remove(url);
        done.set_value();
    }

private:
    static QThreadPool* MadePool()
    {
        // The application deletes Qt's own pool, which converting a picture uses, before it deletes its children; so
        // the decodings have to be done before that.
        qAddPostRoutine([] {
            if (QThreadPool* pool = Pool())
                pool->waitForDone();
        });
        return new QThreadPool(QCoreApplication::instance());
    }

    QUrl url;
    std::promise<void> done;
    std::shared_future<void> finished = done.get_future().share();
};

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

void Images::LoadReadersAhead()
{
    QThreadPool* pool = Decoding::Pool();
    if (!pool)
        return;
    pool->start([] {
        // The built-in pictures are PNG and JPEG files. A reader finds its format's plugin once it has a device.
        for (const char* format : {"png", "jpeg"})
        {
            QBuffer empty;
            QImageReader(&empty, format).canRead();
        }
    });
}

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

void Images::Prepare(const QUrl& url)
{
    QThreadPool* pool = Decoding::Pool();
    if (!IsBuiltIn(url) || !pool)
        return;
    const std::scoped_lock lock(cacheMutex);
    if (decodings.contains(url) || BuiltIn().contains({url, QSize()}))
        return;
    auto* decoding = new Decoding(url);
    decodings.insert(url, decoding);
    pool->start(decoding);
}

QImage Images::Scaled(const QUrl& url, QSize size)
{
    const auto scaled = [size](const QImage& image) {
        return image.isNull() ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    if (!IsBuiltIn(url))
        return scaled(Decoded(url));

    std::unique_lock lock(cacheMutex);
    if (Decoding* decoding = decodings.value(url); decoding && !BuiltIn().contains({url, size}))
    {
        // A decoding that has not begun is quicker done here than waited for.
        if (QThreadPool* pool = Decoding::Pool(); pool && pool->tryTake(decoding))
        {
            decodings.remove(url);
            delete decoding;
        }
        else
        {
            const std::shared_future<void> finished = decoding->Finished();
            lock.unlock();
            finished.wait();
            lock.lock();
        }
    }
    const auto cached = [&url](QSize key, const auto& make) {
        const QImage* known = BuiltIn().object({url, key});
        return known ? *known : Remember(url, key, make());
    };
    return cached(size, [&] { return scaled(cached(QSize(), [&url] { return Decoded(url); })); });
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
