#pragma once

#include <QImage>
#include <QObject>

#include <functional>
#include <map>

/// The most pixels that a picture from a package may state: a tiny file may claim any size, and its pixels are held
/// decoded. A real one has some millions.
constexpr qint64 MostPicturePixels = 32'000'000;

/// Decodes a picture file of one of the usual raster formats, whatever its name. Null when it cannot be read, states
/// more than `MostPicturePixels`, or does not lie directly in `allowedFolder`: the path comes from a package's
/// description. Safe from any thread.
QImage LoadPicture(const QString& path, const QString& allowedFolder);

/// The pictures of one page, each decoded once and off the UI thread.
class HtmlPictures : private QObject
{
public:
    struct Picture
    {
        bool Loading = true;
        /// Null while loading, and after a failure.
        QImage Image;
        /// `Image` at the size that it was last painted in.
        QImage Scaled;
    };

    /// `onLoaded` runs on this thread after each picture, also a failed one, and never once this object is gone.
    HtmlPictures(QString allowedFolder, std::function<void()> onLoaded);

    /// The first request for a path starts its loading.
    Picture& Request(const QString& path);
    bool IsLoading() const;

private:
    QString allowedFolder;
    std::function<void()> onLoaded;
    std::map<QString, Picture> pictures;
};
