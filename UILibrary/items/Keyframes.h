#pragma once

#include <QAbstractAnimation>
#include <QEasingCurve>
#include <QPointer>
#include <QQmlProperty>
#include <QQmlPropertyValueSource>
#include <QQuickItem>

/// `Keyframes on opacity { when: button.hovered; duration: 2000; frames: [[0, 0], [100, 0.7]] }`
///
/// Plays from its beginning whenever `when` holds and the item can be seen. After a single run the last value stays.
/// When the condition ends, the property returns to its resting value, unless other Keyframes have taken it over.
class Keyframes : public QObject, public QQmlPropertyValueSource, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlPropertyValueSource QQmlParserStatus)
    Q_PROPERTY(bool when MEMBER when NOTIFY whenChanged)
    /// Pairs of cue (percent of the duration) and value. Numbers, colours and lists of them blend; anything else
    /// switches at its cue. Without a cue 0 the run starts from the property's current value.
    Q_PROPERTY(QVariantList frames MEMBER frames NOTIFY changed)
    /// Milliseconds. The delay passes once, before the first run.
    Q_PROPERTY(int duration MEMBER duration NOTIFY changed)
    Q_PROPERTY(int delay MEMBER delay NOTIFY changed)
    Q_PROPERTY(Repeat repeat MEMBER repeat NOTIFY changed)
    /// Easing.InOutSine and its kin, applied to a whole run.
    Q_PROPERTY(int easing MEMBER easing NOTIFY changed)

public:
    enum Repeat
    {
        Once,
        Loop,
        Alternate
    };
    Q_ENUM(Repeat)

    using QObject::QObject;

    void setTarget(const QQmlProperty& property) override { target = property; }
    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void whenChanged();
    void changed();

private:
    class Clock : public QAbstractAnimation
    {
    public:
        explicit Clock(Keyframes& owner) : owner(owner) {}
        int duration() const override { return owner.repeat == Once ? owner.delay + owner.duration : -1; }
        void updateCurrentTime(int time) override { owner.ShowAt(time); }

    private:
        Keyframes& owner;
    };

    void StartOrStop();
    void ShowAt(int time);
    QVariant ValueAt(qreal cue) const;
    void Release();
    QByteArray HolderKey() const;

    bool when = true;
    QVariantList frames;
    int duration = 0;
    int delay = 0;
    Repeat repeat = Once;
    int easing = QEasingCurve::Linear;

    QQmlProperty target;
    QPointer<QQuickItem> item;
    QVariant restingValue;
    /// Invalid until the delay has passed.
    QVariant startValue;
    bool active = false;
    Clock clock{*this};
};
