#pragma once

#include <QByteArray>
#include <QString>

struct DiscordActivity
{
    QString Details;
    /// Left out when empty.
    QString State;
    /// Unix time in seconds.
    qint64 Start = 0;
    QString ImageKey;
    QString LargeText;
    /// The button is left out unless it has both.
    QString ButtonLabel;
    QString ButtonUrl;
};

/// What is sent to the Discord client: opcode and length, 32 bits each, then JSON.
namespace DiscordFrames
{
QByteArray Handshake(const QString& applicationId);
QByteArray SetActivity(const DiscordActivity& activity, int nonce);
QByteArray Close();
} // namespace DiscordFrames
