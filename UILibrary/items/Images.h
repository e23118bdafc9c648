#pragma once

#include <QImage>

class QUrl;

/// Pictures for the painted items. Built-in pictures are cached; a file may change, and is read each time.
namespace Images
{
/// Loads the readers of the built-in pictures' formats on another thread, so that the first picture that a window
/// measures does not wait for them. Call it before the first window is made.
void LoadReadersAhead();

/// The size in pixels, read without decoding the picture; empty when it is unreadable.
QSize SizeOf(const QUrl& url);

/// Starts decoding a built-in picture on another thread, for a `Scaled` that will come soon. A picture is decoded
/// only once.
void Prepare(const QUrl& url);

/// The picture scaled smoothly to `size`; null when it is unreadable.
QImage Scaled(const QUrl& url, QSize size);

/// Blurs a premultiplied ARGB image so that each pixel spreads over `radius` pixels.
void Blur(QImage& image, int radius);
} // namespace Images
