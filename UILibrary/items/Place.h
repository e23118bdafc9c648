#pragma once

#include <QMarginsF>
#include <QQuickItem>

/// Attached to a child of a Panel: what the placement rule works from.
class Place : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Place is an attached type.")
    QML_ATTACHED(Place)
    /// Left, top, right and bottom; or one number for all four.
    Q_PROPERTY(QList<qreal> margin MEMBER margin NOTIFY changed)
    Q_PROPERTY(Alignment horizontal MEMBER Horizontal NOTIFY changed)
    Q_PROPERTY(Alignment vertical MEMBER Vertical NOTIFY changed)
    /// A fixed size; negative for none.
    Q_PROPERTY(qreal width MEMBER Width NOTIFY changed)
    Q_PROPERTY(qreal height MEMBER Height NOTIFY changed)
    Q_PROPERTY(int column MEMBER Column NOTIFY changed)
    /// The panel neither measures nor moves a free child: it has anchors or coordinates of its own.
    Q_PROPERTY(bool free MEMBER Free NOTIFY changed)
    /// Sets `visible`, but reads the same inside a hidden parent. A child that is not shown takes no room.
    Q_PROPERTY(bool shown READ IsShown WRITE SetShown NOTIFY changed)
    /// Several of the above at once, from a table: { margin: [26, 140, 0, 85], horizontal: Place.Left, width: 580 }.
    Q_PROPERTY(QVariantMap at READ At WRITE SetAt NOTIFY changed)

public:
    enum Alignment
    {
        Stretch,
        Center,
        Left,
        Right,
        Top,
        Bottom
    };
    Q_ENUM(Alignment)

    using QObject::QObject;

    static Place* qmlAttachedProperties(QObject* item) { return new Place(item); }
    static Place& Of(const QQuickItem* item);

    QMarginsF Margin() const;
    bool IsShown() const { return shown; }
    void SetShown(bool value);
    QVariantMap At() const { return at; }
    void SetAt(const QVariantMap& values);

    Alignment Horizontal = Stretch;
    Alignment Vertical = Stretch;
    qreal Width = -1;
    qreal Height = -1;
    int Column = 0;
    bool Free = false;

Q_SIGNALS:
    void changed();

private:
    QList<qreal> margin;
    QVariantMap at;
    bool shown = true;
};
