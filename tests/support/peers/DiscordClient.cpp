/*
 * Listens on a local socket, cuts what arrives into frames and answers each one. A frame is an
 * eight-byte header, with opcode and payload length as little-endian numbers, and then the
 * payload.
 */
#include "tests/support/peers/DiscordClient.h"

#include "ModInstallerDataCore/platform/Error.h"

#include <QLocalSocket>
#include <QtEndian>

DiscordClient::DiscordClient(int pipeNumber)
{
    if (!server.listen(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/discord-ipc-" + QString::number(pipeNumber)))
        throw IoError(server.errorString());
    QObject::connect(&server, &QLocalServer::newConnection, [this] {
        QLocalSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QIODevice::readyRead, &server, [this, socket] { ReadFrames(*socket); });
    });
}

void DiscordClient::ReadFrames(QLocalSocket& socket)
{
    constexpr qint64 HeaderSize = 8;
    while (socket.bytesAvailable() >= HeaderSize)
    {
        const QByteArray header = socket.peek(HeaderSize);
        const qint64 length = qFromLittleEndian<quint32>(header.constData() + 4);
        // The header was only peeked at, so an unfinished frame stays whole in the socket until
        // more arrives. A length of 5 needs 13 bytes.
        if (socket.bytesAvailable() < HeaderSize + length)
            return;
        socket.skip(HeaderSize);
        Frames << Frame{qFromLittleEndian<quint32>(header.constData()), socket.read(length)};
        // Opcode 1, length 2, and the two bytes of "{}".
        socket.write(QByteArray::fromHex("01000000 02000000") + "{}");
    }
}
