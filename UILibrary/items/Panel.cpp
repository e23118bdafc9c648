/*
 * Lays out child items in a row, a column or side-by-side columns, and paints an optional
 * background. Measuring and placing are separate: Measure works out what the children want without
 * touching them, while ArrangeOnce sets the panel's implicit size and gives each child that is not
 * Free a slot, within which PlaceChild aligns it. A panel listens to the implicit sizes of its
 * children, so a change in an inner panel makes the one around it arrange itself in turn. Arrange
 * waits until the component is complete.
 */
#include "UILibrary/items/Panel.h"

#include "UILibrary/items/Place.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

#include <cmath>

namespace
{
constexpr qreal Unlimited = std::numeric_limits<qreal>::infinity();

QSizeF WithFixedSides(QSizeF size, const Place& place)
{
    return {place.Width >= 0 ? place.Width : size.width(), place.Height >= 0 ? place.Height : size.height()};
}

QSizeF Inside(QSizeF room, const Place& place)
{
    return room.shrunkBy(place.Margin()).expandedTo({0, 0});
}

/// The size that a child asks for, without its margins.
QSizeF Wanted(const QQuickItem* child, const Place& place, QSizeF inside)
{
    if (place.Width >= 0 && place.Height >= 0)
        return {place.Width, place.Height};
    const auto* measurable = dynamic_cast<const Measurable*>(child);
    const QSizeF content = measurable ? measurable->Measure(WithFixedSides(inside, place))
                                      : QSizeF(std::ceil(child->implicitWidth()), std::ceil(child->implicitHeight()));
    // Content is limited to the room, but a fixed side is applied last and wins: a width of 200
    // stays 200 in a room of 150.
    return WithFixedSides(content.boundedTo(inside), place);
}

/// The room that a child takes from its panel.
QSizeF Footprint(const QQuickItem* child, QSizeF room)
{
    const Place& place = Place::Of(child);
    if (place.Free || !place.IsShown())
        return {0, 0};
    return Wanted(child, place, Inside(room, place)).grownBy(place.Margin()).expandedTo({0, 0});
}

qreal Offset(Place::Alignment alignment, qreal spare)
{
    if (alignment == Place::Left || alignment == Place::Top)
        return 0;
    // With 70 to spare, a child aligned to the right moves by 70 and a centred one by 35. Stretch
    // ends up here too, so a stretched child with a fixed width is centred.
    return alignment == Place::Right || alignment == Place::Bottom ? spare : spare / 2;
}

void PlaceChild(QQuickItem* child, const Place& place, const QRectF& slot)
{
    const QSizeF inside = Inside(slot.size(), place);
    QSizeF size = WithFixedSides(inside, place);
    if (place.Horizontal != Place::Stretch || place.Vertical != Place::Stretch)
    {
        const QSizeF wanted = Wanted(child, place, inside);
        size = {place.Horizontal == Place::Stretch ? size.width() : wanted.width(),
                place.Vertical == Place::Stretch ? size.height() : wanted.height()};
    }
    // Comes before the position is set, because the alignment shares out what the occupied size
    // leaves over.
    if (const auto* measurable = dynamic_cast<const Measurable*>(child))
        size = measurable->Occupy(size);

    // Whole units keep edges and text sharp.
    const QPointF corner = slot.marginsRemoved(place.Margin()).topLeft();
    child->setPosition({std::round(corner.x() + Offset(place.Horizontal, inside.width() - size.width())),
                        std::round(corner.y() + Offset(place.Vertical, inside.height() - size.height()))});
    child->setSize(size);
}
} // namespace

Panel::Panel(QQuickItem* parent) : QQuickItem(parent)
{
    connect(this, &Panel::arrangementChanged, this, [this] {
        Arrange();
        Remeasured(this);
    });
    connect(this, &Panel::backgroundChanged, this, [this] {
        // Qt Quick asks only items with this flag for a node, so a panel whose background was not
        // set has none to draw.
        setFlag(ItemHasContents);
        update();
    });
}

Panel::~Panel()
{
    // The base class lets go of the children, and their signals must not reach what is left of the panel by then.
    for (const QQuickItem* child : childItems())
        disconnect(child, nullptr, this, nullptr);
}

QSizeF Panel::Measure(QSizeF room) const
{
    QSizeF largest(0, 0);
    QSizeF sum(0, 0);
    for (const QQuickItem* child : childItems())
    {
        const QSizeF footprint = Footprint(child, RoomPerChild(room));
        largest = largest.expandedTo(footprint);
        sum += footprint;
    }
    // A row adds up the widths and takes the greatest height. Without a stack the columns are
    // equally wide, so three columns whose widest child takes 40 ask for 120.
    return {stack == Horizontal ? sum.width() : largest.width() * columns,
            stack == Vertical ? sum.height() : largest.height()};
}

void Panel::Remeasured(const QQuickItem* item)
{
    // A panel measures itself by its children, so each panel around the item may ask for another size too, up to one
    // whose size is fixed.
    for (const QQuickItem* child = item; auto* panel = qobject_cast<Panel*>(child->parentItem()); child = panel)
    {
        // A Free child takes no room, so the panels around it do not depend on its size.
        if (Place::Of(child).Free)
            return;
        panel->Arrange();
        const Place& own = Place::Of(panel);
        if (own.Width >= 0 && own.Height >= 0)
            return;
    }
}

QSizeF Panel::RoomPerChild(QSizeF room) const
{
    // Along the stack there is no limit, so that a child can ask for its full length.
    return {stack == Horizontal ? Unlimited : room.width() / columns, stack == Vertical ? Unlimited : room.height()};
}

void Panel::Arrange()
{
    // Set before the check, so that a call from within ArrangeOnce is not lost but leads to
    // another pass. The limit on passes stops children whose sizes keep changing from holding up
    // the layout forever.
    outdated = true;
    if (arranging || !isComponentComplete())
        return;

    // Placing a child can change what it asks for: a wrapped text grows higher when it gets narrower.
    constexpr int mostPasses = 4;
    arranging = true;
    for (int pass = 0; pass < mostPasses && std::exchange(outdated, false); ++pass)
        ArrangeOnce();
    arranging = false;
}

void Panel::ArrangeOnce()
{
    const Place& own = Place::Of(this);
    const QSizeF wanted = Wanted(this, own, {Unlimited, Unlimited});
    setImplicitSize(wanted.width(), wanted.height());
    // Setting the implicit size may resize the panel and so call Arrange again. The size is read
    // after that, so this needs no extra pass.
    outdated = false;

    const QSizeF room = RoomPerChild(size());
    QRectF slot(0, 0, 0, 0);
    for (QQuickItem* child : childItems())
    {
        const Place& place = Place::Of(child);
        if (place.Free)
            continue;
        // A stacked slot begins where the last one ended: footprints 30 and 50 wide give slots
        // from 0 to 30 and from 30 to 80.
        if (stack == Horizontal)
            slot = {slot.right(), 0, Footprint(child, room).width(), height()};
        else if (stack == Vertical)
            slot = {0, slot.bottom(), width(), Footprint(child, room).height()};
        else
            slot = {QPointF(place.Column * room.width(), 0), room};
        PlaceChild(child, place, slot);
    }
}

void Panel::componentComplete()
{
    QQuickItem::componentComplete();
    // The panel's own fixed sides enter into its implicit size.
    connect(&Place::Of(this), &Place::changed, this, &Panel::Arrange);
    Arrange();
}

void Panel::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange)
    {
        // A child may leave and be added again, and must not be connected twice.
        connect(data.item, &QQuickItem::implicitWidthChanged, this, &Panel::Arrange, Qt::UniqueConnection);
        connect(data.item, &QQuickItem::implicitHeightChanged, this, &Panel::Arrange, Qt::UniqueConnection);
        connect(&Place::Of(data.item), &Place::changed, this, &Panel::Arrange, Qt::UniqueConnection);
    }
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange)
        Arrange();
}

void Panel::geometryChange(const QRectF& geometry, const QRectF& previous)
{
    QQuickItem::geometryChange(geometry, previous);
    if (geometry.size() == previous.size())
        return;
    Arrange();
    if (flags() & ItemHasContents)
        update();
}

QSGNode* Panel::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    // A node that is passed in was made here for an earlier frame, which is why the cast holds.
    auto* rectangle = node ? static_cast<QSGRectangleNode*>(node) : window()->createRectangleNode();
    rectangle->setRect(boundingRect());
    rectangle->setColor(background);
    return rectangle;
}
