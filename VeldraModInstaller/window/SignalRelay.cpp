#include "VeldraModInstaller/window/SignalRelay.h"

#include "ModInstallerDataCore/platform/Error.h"

#include <QMetaMethod>

void SignalRelay::Connect(QObject* sender, const char* signalName, QObject* owner, Handler handler)
{
    const QMetaObject& senderType = *sender->metaObject();
    // Backwards, as a component's own signal hides an inherited one.
    for (int index = senderType.methodCount() - 1; index >= 0; --index)
    {
        const QMetaMethod signal = senderType.method(index);
        if (signal.methodType() != QMetaMethod::Signal || signal.name() != signalName)
            continue;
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
