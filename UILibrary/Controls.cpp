/*
 * Lets C++ drive a layout's controls by property name, without knowing their types. A control's
 * own properties go through `Write`, its placement goes through `WritePlace` to the control's
 * `Place`, and frames go directly to `Picture`.
 */
#include "UILibrary/Controls.h"

#include "UILibrary/items/Picture.h"
#include "UILibrary/items/Place.h"

#include <QAbstractItemModel>
#include <QQmlProperty>

namespace
{
/// Unlike QObject::setProperty, this ends a binding that the layout gave the property.
void Write(QQuickItem* control, const QString& property, const QVariant& value)
{
    if (control && !QQmlProperty::write(control, property, value))
        qWarning("\"%s\" has no property \"%s\".", qUtf8Printable(control->objectName()), qUtf8Printable(property));
}

void WritePlace(QQuickItem* control, const QString& property, const QVariant& value)
{
    if (control)
        QQmlProperty::write(&Place::Of(control), property, value);
}
} // namespace

namespace Ui
{
void SetText(QQuickItem* control, const QString& text)
{
    Write(control, "text", text);
}

QString Text(const QQuickItem* control)
{
    return control ? control->property("text").toString() : QString();
}

void SetTag(QQuickItem* control, const QString& tag)
{
    Write(control, "tag", tag);
}

QString Tag(const QQuickItem* control)
{
    return control ? control->property("tag").toString() : QString();
}

void SetShown(QQuickItem* control, bool shown)
{
    WritePlace(control, "shown", shown);
}

bool IsShown(const QQuickItem* control)
{
    if (!control)
        return false;
    // `isVisible` is false for everything under a hidden parent, so it tells the control's own
    // state only while the parent is visible. For a shown button on a hidden page it gives false,
    // and the button's `Place` is asked instead, which still says true.
    const bool parentVisible = !control->parentItem() || control->parentItem()->isVisible();
    return parentVisible ? control->isVisible() : Place::Of(control).IsShown();
}

void SetEnabled(QQuickItem* control, bool enabled)
{
    Write(control, "enabled", enabled);
}

void Click(QQuickItem* control)
{
    // A signal can be invoked by name like a method, so no mouse event is needed.
    if (control)
        QMetaObject::invokeMethod(control, "clicked");
}

void SetModel(QQuickItem* list, QAbstractItemModel* model)
{
    Write(list, "model", QVariant::fromValue<QObject*>(model));
}

void LayOutNow(QQuickItem* list)
{
    // The rows belong to an inner item that the control hands out as `view`; without one, nothing
    // is laid out.
    if (auto* view = list ? list->property("view").value<QQuickItem*>() : nullptr)
        QMetaObject::invokeMethod(view, "forceLayout");
}

void SetStyleClass(QQuickItem* control, const QString& styleClass)
{
    Write(control, "styleClass", styleClass);
}

void SetMargin(QQuickItem* control, const QMarginsF& margin)
{
    // The order is left, top, right, bottom: margins of 1, 2, 3 and 4 become the list 1, 2, 3, 4.
    const QList<qreal> sides{margin.left(), margin.top(), margin.right(), margin.bottom()};
    WritePlace(control, "margin", QVariant::fromValue(sides));
}

void SetWidth(QQuickItem* control, qreal width)
{
    WritePlace(control, "width", width);
}

void SetHeight(QQuickItem* control, qreal height)
{
    WritePlace(control, "height", height);
}

void SetSource(QQuickItem* picture, const QUrl& source)
{
    Write(picture, "source", source);
}

void SetFrame(QQuickItem* picture, const QImage& frame)
{
    // The cast gives null for a null control and for one that is no `Picture`, so both are passed
    // over.
    if (auto* item = qobject_cast<Picture*>(picture))
        item->SetFrame(frame);
}

void StoreFrame(QQuickItem* picture, const QImage& frame, const FrameChanges& changes)
{
    // The `false` holds the redraw back until `DrawFrame` or another update asks for it.
    if (auto* item = qobject_cast<Picture*>(picture))
        item->SetFrame(frame, changes, false);
}

void KeepFrame(QQuickItem* picture, const QImage& frame)
{
    if (auto* item = qobject_cast<Picture*>(picture))
        item->KeepFrame(frame, false);
}

void DrawFrame(QQuickItem* picture)
{
    // An item of another type has no stored frame, so it is only marked for repainting.
    if (auto* item = qobject_cast<Picture*>(picture))
        item->DrawFrame();
    else if (picture)
        picture->update();
}

void KeepProportions(QQuickItem* picture)
{
    // `Write` also ends a binding on `stretch`, which could otherwise set the layout's value
    // again.
    Write(picture, "stretch", Picture::Uniform);
}
} // namespace Ui
