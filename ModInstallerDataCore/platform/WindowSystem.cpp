#include "ModInstallerDataCore/platform/WindowSystem.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QThread>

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

namespace
{
xcb_connection_t* watchedConnection = nullptr;
std::function<void()> onLost;
QtMessageHandler earlierHandler = nullptr;

/// Qt warns of a broken connection just before it ends the process, on the UI thread, and has no other hook for it.
/// Whatever the warning says, one that comes while the connection has broken is the last moment to act.
void NoticeLostConnection(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool lost = xcb_connection_has_error(watchedConnection) != 0 &&
                      QThread::currentThread() == QCoreApplication::instance()->thread();
    if (earlierHandler)
        earlierHandler(type, context, message);
    // Once only: what the ending itself warns of passes on.
    if (lost && onLost)
        std::exchange(onLost, nullptr)();
}
} // namespace

void Platform::OnWindowSystemLost(xcb_connection_t* connection, std::function<void()> lost)
{
    watchedConnection = connection;
    onLost = std::move(lost);
    earlierHandler = qInstallMessageHandler(NoticeLostConnection);
}
