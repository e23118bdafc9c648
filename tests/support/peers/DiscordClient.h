#pragma once

#include <QLocalServer>

/// Stands where the Discord desktop client would: on one of its pipes in the runtime folder, which a
/// `TestProgramFolder` has to set first. It answers every frame, and works while the event loop runs.
class DiscordClient
{
public:
    struct Frame
    {
        quint32 Opcode = 0;
        QByteArray Payload;
    };

    explicit DiscordClient(int pipeNumber);

    QList<Frame> Frames;

private:
    void ReadFrames(QLocalSocket& socket);

    QLocalServer server;
};
