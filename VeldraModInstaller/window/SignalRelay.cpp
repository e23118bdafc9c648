#include "VeldraModInstaller/window/SignalRelay.h"

#include "ModInstallerDataCore/platform/Error.h"

#include <QMetaMethod>

namespace
{
/// The change signal of a QML alias stays silent until the alias has been read once.
void WakeAlias(const QObject& sender, const QMetaMethod& signal)
{
    const QMetaObject& type = *sender.metaObject();
    for (int index = 0; index < type.propertyCount(); ++index)
    {
        if (const QMetaProperty property = type.property(index); property.notifySignal() == signal)
            property.read(&sender);
    }
}
} // namespace

void SignalRelay::Connect(QObject* sender, const char* signalName, QObject* owner, Handler handler)
{
    const QMetaObject& senderType = *sender->metaObject();
    // Backwards, as a component's own signal hides an inherited one.
    for (int index = senderType.methodCount() - 1; index >= 0; --index)
    {
        const QMetaMethod signal = senderType.method(index);
        if (signal.methodType() != QMetaMethod::Signal || signal.name() != signalName)
            continue;
        WakeAlias(*sender, signal);
        const QByteArray slot = "Receive(" + signal.parameterTypes().join(',') + ')';
        connect(sender, signal, new SignalRelay(owner, std::move(handler)),
                staticMetaObject.method(staticMetaObject.indexOfSlot(slot)));
        return;
    }
    throw Error(QString("The control \"%1\" has no signal \"%2\".").arg(sender->objectName(), signalName));
}

void SignalRelay::Call(const QVariant& argument) const
{
    try
    {
        handler(argument);
    }
    catch (...)
    {
        // It must not unwind through the QML engine that raised the signal.
        std::terminate();
    }
}
