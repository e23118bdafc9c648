/*
 * Decodes picture files on the global thread pool and hands the results back to the thread of the
 * HtmlPictures object. Request returns an entry at once, still marked as loading, and the
 * watcher's finished signal later fills it and calls onLoaded.
 */
#include "UILibrary/html/HtmlPictures.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QPromise>
#include <QThreadPool>

#include <algorithm>

QImage LoadPicture(const QString& path, const QString& allowedFolder)
{
    const QFileInfo file(path);
    const QString folder = QFileInfo(allowedFolder).canonicalFilePath();
    // Both paths are canonical, so symbolic links and ".." are resolved before comparing. A file
    // in a subfolder fails too, since its own folder differs.
    if (folder.isEmpty() || !file.isFile() || file.canonicalPath() != folder)
        return {};

    QImageReader reader(file.canonicalFilePath());
    reader.setDecideFormatFromContent(true);
    // A vector picture could name further files.
    const QByteArrayList rasterFormats = {"png", "jpeg", "gif", "bmp", "webp"};
    if (!rasterFormats.contains(reader.format()))
        return {};
    // Read from the header, without decoding anything. Where a format cannot tell, Qt's own allocation limit holds.
    const QSize size = reader.size();
    // Widening to 64 bits comes before multiplying: 65536 by 65536 would overflow an int.
    return size.isValid() && qint64(size.width()) * size.height() > MostPicturePixels ? QImage() : reader.read();
}

HtmlPictures::HtmlPictures(QString allowedFolder, std::function<void()> onLoaded)
    : allowedFolder(std::move(allowedFolder)), onLoaded(std::move(onLoaded))
{
}

HtmlPictures::Picture& HtmlPictures::Request(const QString& path)
{
    const auto [entry, isNew] = pictures.try_emplace(path);
    Picture& picture = entry->second;
    if (!isNew)
        return picture;

    const auto promise = std::make_shared<QPromise<QImage>>();
    auto* watcher = new QFutureWatcher<QImage>(this);
    // The captured reference stays valid because a std::map does not move its entries and none is
    // erased here.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, &picture] {
        picture = {.Loading = false, .Image = watcher->result()};
        onLoaded();
    });
    watcher->setFuture(promise->future());
    promise->start();
    // The task holds copies of both paths and shares the promise, so it touches no member of this
    // object.
    QThreadPool::globalInstance()->start([promise, path, folder = allowedFolder] {
        promise->addResult(LoadPicture(path, folder));
        promise->finish();
    });
    return picture;
}

bool HtmlPictures::IsLoading() const
{
    return std::ranges::any_of(pictures, [](const auto& entry) { return entry.second.Loading; });
}
