#pragma once

#include "UILibrary/items/Panel.h"

/// The panel that a Viewbox scales. Painted items below it draw themselves at its scale, and so stay sharp.
class Surface : public Panel
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Panel::Panel;
};
