#pragma once

#include <QObject>
#include <QVariant>

#include <functional>

/// Connects a signal that only QML declares to a function. An exception of the function takes the crash path.
class SignalRelay : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const QVariant& argument)>;

    /// The signal has no parameter, or one string or int. Throws when the sender has no such signal.
    /// The connection lasts as long as `owner`.
    static void Connect(QObject* sender, const char* signalName, QObject* owner, Handler handler);

private Q_SLOTS:
    void Receive() { Call({}); }
    void Receive(const QString& argument) { Call(argument); }
    void Receive(int argument) { Call(argument); }

private:
    SignalRelay(QObject* owner, Handler handler) : QObject(owner), handler(std::move(handler)) {}
    void Call(const QVariant& argument) const;

    Handler handler;
};
