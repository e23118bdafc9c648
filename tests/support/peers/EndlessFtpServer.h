#pragma once

#include "tests/support/peers/LoopbackListener.h"

#include <QMap>

#include <atomic>

/// An FTP server of the tests' own making, for what a real one never does: it states no size for a file, and sends one
/// of its files over and over until the client goes. It speaks explicit TLS on every connection, with the peers'
/// certificate, takes any login, and every folder holds the same files.
class EndlessFtpServer
{
public:
    /// The file named `endless` is sent without end.
    EndlessFtpServer(QMap<QString, QByteArray> files, QString endless);

    /// "127.0.0.1:port"
    QString Host() const { return listener.Host(); }
    /// The bytes of the endless file that have been handed to the connection so far.
    qint64 SentWithoutEnd() const { return sentWithoutEnd; }

private:
    void Accept(qintptr socket, QObject* owner);

    const QMap<QString, QByteArray> files;
    const QString endless;
    std::atomic<qint64> sentWithoutEnd = 0;
    LoopbackListener listener;
};
