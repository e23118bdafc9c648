#pragma once

#include "UILibrary/items/FrameChanges.h"

#include <QMarginsF>
#include <QStringList>

class QAbstractItemModel;
class QImage;
class QQuickItem;
class QUrl;

/// What C++ does to the named controls of a layout; docs/windows.md lists the properties and signals behind it.
/// Not every edition has every control, so a null control is ignored, and reads as hidden and empty.
namespace Ui
{
/// The caption of a button or label, or the content of a text box.
void SetText(QQuickItem* control, const QString& text);
QString Text(const QQuickItem* control);

/// A button's help key, or a text box's placeholder.
void SetTag(QQuickItem* control, const QString& tag);
QString Tag(const QQuickItem* control);

/// The control's own flag, whatever its parents' are.
void SetShown(QQuickItem* control, bool shown);
bool IsShown(const QQuickItem* control);

void SetEnabled(QQuickItem* control, bool enabled);

/// Raises `clicked` as the mouse would, whether the control is enabled or not.
void Click(QQuickItem* control);

/// The list does not take ownership.
void SetModel(QQuickItem* list, QAbstractItemModel* model);
/// Lays the rows of a list out at once after its model changed, rather than as the next frame begins: for what has to
/// go by where the rows are in that same frame.
void LayOutNow(QQuickItem* list);

/// Replaces the control's style class; empty for none.
void SetStyleClass(QQuickItem* control, const QString& styleClass);

/// What the placement rule works from.
void SetMargin(QQuickItem* control, const QMarginsF& margin);
void SetWidth(QQuickItem* control, qreal width);
void SetHeight(QQuickItem* control, qreal height);

/// Shows a picture file or resource.
void SetSource(QQuickItem* picture, const QUrl& source);

/// Shows a frame of a video or of the snow in place of the picture's source; a null image returns to the source. The
/// pixels are copied into a buffer that the picture keeps, so the caller may draw on in `frame` at once.
void SetFrame(QQuickItem* picture, const QImage& frame);
/// The same, but the picture is drawn again only at its next `update()`; `changes` names the pixels that differ from
/// the last frame.
void StoreFrame(QQuickItem* picture, const QImage& frame, const FrameChanges& changes = {});
/// Like StoreFrame, but the picture keeps `frame` itself and shares its pixels. The caller should write into them only
/// once the picture has moved on to another frame (`QImage::isDetached`): before, QImage would copy them first.
void KeepFrame(QQuickItem* picture, const QImage& frame);
/// Draws a picture's stored frame with the window's next frame, together with whatever is drawn as one with it.
void DrawFrame(QQuickItem* picture);

/// From now on the picture keeps its proportions inside its place, whatever stretch the layout gave it.
void KeepProportions(QQuickItem* picture);
} // namespace Ui
