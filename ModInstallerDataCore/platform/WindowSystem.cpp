#include "ModInstallerDataCore/platform/WindowSystem.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <xcb/xcb.h>

namespace
{
/// Reads the events of Qt's connection to the X server before Qt handles them, and lets them all pass.
class DestroyedWindowFilter : public QObject, public QAbstractNativeEventFilter
{
public:
    DestroyedWindowFilter(QObject* receiver, std::function<void(quintptr)> destroyed)
        : QObject(receiver), destroyed(std::move(destroyed))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        // Only the server's own report: one that another client sent, marked by the high bit, is not believed.
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (event->response_type != XCB_DESTROY_NOTIFY)
            return false;
        const quintptr window = reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
        // Queued: Qt is in the middle of reading its events, and the handler may close a window.
        QMetaObject::invokeMethod(
            this, [this, window] { destroyed(window); }, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void(quintptr)> destroyed;
};
} // namespace

void Platform::OnWindowDestroyed(QObject* receiver, std::function<void(quintptr window)> destroyed)
{
    // The filter takes itself out of the application as it is deleted with the receiver.
    new DestroyedWindowFilter(receiver, std::move(destroyed));
}
