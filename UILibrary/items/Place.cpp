/*
 * Holds how a panel's child is to be placed, and passes shown on to the item's visibility.
 */
#include "UILibrary/items/Place.h"

#include <QQmlInfo>
#include <QQmlProperty>

Place& Place::Of(const QQuickItem* item)
{
    return *static_cast<Place*>(qmlAttachedPropertiesObject<Place>(item));
}

QMarginsF Place::Margin() const
{
    // [26, 140] gives 26, 140, 26, 26; an empty list gives zeros.
    const qreal first = margin.value(0);
    return {first, margin.value(1, first), margin.value(2, first), margin.value(3, first)};
}

void Place::SetShown(bool value)
{
    if (std::exchange(shown, value) != value)
        Q_EMIT changed();
    if (auto* item = qobject_cast<QQuickItem*>(parent()))
        item->setVisible(value);
}

void Place::SetAt(const QVariantMap& values)
{
    at = values;
    for (const auto [name, value] : values.asKeyValueRange())
    {
        // A name or value that is refused warns, and the rest are still written.
        if (!QQmlProperty::write(this, name, value))
            qmlWarning(parent()) << "Cannot set the place's " << name;
    }
}
