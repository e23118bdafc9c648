/*
 * Encodes the messages for the Discord client as byte arrays ready to be written to its pipe. Each
 * public function assembles JSON from nested objects, innermost first, and puts a binary header
 * before it. Nothing is kept between calls; the caller supplies the nonce.
 */
#include "ModInstallerData/controller/discord/DiscordFrames.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>

// The objects are put together as text, because QJsonObject sorts its members.
namespace
{
enum class Opcode : quint32
{
    Handshake = 0,
    Command = 1,
    Close = 2
};

// Qt writes JSON documents rather than single strings, so the text is wrapped in an array, which
// takes care of escapes and UTF-8. Cutting the brackets off turns ["a"] into "a" with its quotes.
QByteArray Quoted(const QString& text)
{
    return QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

/// A member without a value is left out.
QByteArray Object(std::initializer_list<std::pair<const char*, QByteArray>> members)
{
    // Values must be finished JSON, since they are written as they come.
    QByteArrayList written;
    for (const auto& [name, value] : members)
        if (!value.isEmpty())
            written << Quoted(name) + ':' + value;
    return '{' + written.join(',') + '}';
}

QByteArray Frame(Opcode opcode, const QByteArray& payload)
{
    // The header is 8 bytes, little-endian on any processor. The length counts the bytes of the
    // payload, not its characters.
    const quint32_le header[] = {quint32_le(static_cast<quint32>(opcode)),
                                 quint32_le(static_cast<quint32>(payload.size()))};
    return QByteArray(reinterpret_cast<const char*>(header), sizeof header) + payload;
}

QByteArray ProcessId()
{
    return QByteArray::number(QCoreApplication::applicationPid());
}
} // namespace

QByteArray DiscordFrames::Handshake(const QString& applicationId)
{
    return Frame(Opcode::Handshake, Object({{"v", "1"}, {"client_id", Quoted(applicationId)}}));
}

QByteArray DiscordFrames::SetActivity(const DiscordActivity& activity, int nonce)
{
    const bool hasButton = !activity.ButtonLabel.isEmpty() && !activity.ButtonUrl.isEmpty();
    const QByteArray button = Object({{"label", Quoted(activity.ButtonLabel)}, {"url", Quoted(activity.ButtonUrl)}});
    // Quoted gives two quote marks for an empty text, which is not an empty value. State is
    // therefore tested here, or it would be sent as "".
    const QByteArray shown = Object({
        {"details", Quoted(activity.Details)},
        {"state", activity.State.isEmpty() ? QByteArray() : Quoted(activity.State)},
        {"timestamps", Object({{"start", QByteArray::number(activity.Start)}})},
        {"assets", Object({{"large_image", Quoted(activity.ImageKey)}, {"large_text", Quoted(activity.LargeText)}})},
        {"buttons", hasButton ? '[' + button + ']' : QByteArray()},
    });
    return Frame(Opcode::Command, Object({{"cmd", Quoted("SET_ACTIVITY")},
                                          {"args", Object({{"pid", ProcessId()}, {"activity", shown}})},
                                          {"nonce", Quoted(QString::number(nonce))}}));
}

QByteArray DiscordFrames::Close()
{
    return Frame(Opcode::Close, Object({{"cmd", Quoted("DISPATCH")},
                                        {"args", Object({{"pid", ProcessId()}, {"close_reason", Quoted("")}})}}));
}
