/*
 * Accepts connections on a thread of its own and hands their raw descriptors to a callback. The
 * constructor returns only after the acceptor listens there and `host` is set, so Host can be read
 * without a lock.
 */
#include "tests/support/peers/LoopbackListener.h"

#include "tests/support/peers/Certificate.h"

#include <QTcpServer>

namespace
{
class Acceptor : public QTcpServer
{
public:
    explicit Acceptor(LoopbackListener::Serve serve) : serve(std::move(serve)) {}

private:
    // The base class is not called, so no QTcpSocket is made and the descriptor is left to
    // `serve`.
    void incomingConnection(qintptr socket) override { serve(socket, this); }

    LoopbackListener::Serve serve;
};
} // namespace

LoopbackListener::LoopbackListener(Serve serve)
{
    Certificate::OfPeers().TrustOnlyThis();

    auto* acceptor = new Acceptor(std::move(serve));
    acceptor->moveToThread(&thread);
    // Deletes the acceptor as its thread ends, and its child objects with it.
    QObject::connect(&thread, &QThread::finished, acceptor, &QObject::deleteLater);
    thread.start();
    const auto listen = [&] {
        acceptor->listen(QHostAddress::LocalHost);
        host = QString("127.0.0.1:%1").arg(acceptor->serverPort());
    };
    QMetaObject::invokeMethod(acceptor, listen, Qt::BlockingQueuedConnection);
}

LoopbackListener::~LoopbackListener()
{
    thread.quit();
    thread.wait();
}
