#pragma once

#include <QSizeF>

/// An item whose size depends on the room that it is offered. Of any other item a Panel takes the implicit size.
class Measurable
{
public:
    virtual ~Measurable() = default;

    /// The size that the item asks for. Either side of `room` may be infinite.
    virtual QSizeF Measure(QSizeF room) const = 0;

    /// How much it uses of the size that it was granted.
    virtual QSizeF Occupy(QSizeF granted) const { return granted; }
};
