/*
 * Keeps a Discord client informed through a local pipe, as a chain of steps driven by one timer. A
 * pass looks for a pipe and shakes hands; after that the activity is sent again and again, each
 * send scheduling the next. A failed send ends the pass and schedules a new one, until the
 * failures reach their limit. Disconnect breaks the chain and gives up the pipe.
 */
#include "ModInstallerData/controller/discord/DiscordOwnRPC.h"

#include "ModInstallerDataCore/formats/InstallationSettings.h"
#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/platform/Pipes.h"

#include <QDateTime>
#include <QLocalSocket>

namespace
{
constexpr int PipeCount = 10;
constexpr int MostPasses = 11;

void Log(const QString& text)
{
    Logging::Write("Discord-RPC: " + text);
}
} // namespace

DiscordOwnRPC::DiscordOwnRPC(DiscordTiming timing) : timing(timing)
{
    timer.setSingleShot(true);
    // Connected once for all steps: the timer runs whichever step After stored last.
    timer.callOnTimeout([this] { (this->*nextStep)(); });
}

// Defined here because destroying the unique_ptr needs the complete QLocalSocket, which the header
// only declares.
DiscordOwnRPC::~DiscordOwnRPC() = default;

void DiscordOwnRPC::Connect(GameType game, std::function<bool()> gameRunning)
{
    const InstallationSettings installation = InstallationSettings::Load();
    if (installation.DiscordApplicationId.isEmpty())
        return;

    Log("Initializing...");
    const Edition& edition = Edition::Of(game);
    const QString title = "Korvath " + edition.Title;
    applicationId = installation.DiscordApplicationId;
    activity = {
        .Details = "Game: " + title,
        .Start = QDateTime::currentSecsSinceEpoch(),
        .ImageKey = edition.AssetFolder().toLower(),
        .LargeText = "Mod Installer v" + ModInstallerDataCore::Helpers::ProgramVersion + " (Windows) for " + title,
        .ButtonLabel = installation.DiscordButtonLabel,
        .ButtonUrl = installation.DiscordButtonUrl,
    };
    isGameRunning = std::move(gameRunning);
    pipe = std::make_unique<QLocalSocket>();
    // Replies are read and dropped, so that they do not pile up in the socket's buffer.
    QObject::connect(pipe.get(), &QIODevice::readyRead, [socket = pipe.get()] { socket->readAll(); });
    // With no delay the first pass still waits for the event loop, so Connect returns before any
    // pipe is tried.
    After({}, &DiscordOwnRPC::BeginPass);
    Log("Initialized.");
}

void DiscordOwnRPC::Disconnect()
{
    if (!pipe)
        return;
    Log("Disconnecting...");
    // The timer stops first, as a step that ran after the reset would use a null pipe.
    timer.stop();
    if (Send(DiscordFrames::Close()))
        Log("Disconnected.");
    pipe->abort();
    pipe.reset();
}

void DiscordOwnRPC::BeginPass()
{
    // The plain path of a number is tried before its sandbox path, and the first pipe that accepts
    // ends the search. If none does, the handshake below finds no connection and the pass fails
    // there.
    for (int number = 0; number < PipeCount; ++number)
        if (AttemptConnection(number, false) || AttemptConnection(number, true))
            break;

    Log("Handshaking...");
    if (!Send(DiscordFrames::Handshake(applicationId)))
        return EndFailedPass();
    Log("Handshaked.");
    // Makes SendActivity log its start once for this connection, not every second.
    sending = false;
    After(timing.SendPeriod, &DiscordOwnRPC::SendActivity);
}

bool DiscordOwnRPC::AttemptConnection(int pipeNumber, bool sandbox)
{
    const QString which = QString("pipe %1, sandbox: %2").arg(pipeNumber).arg(sandbox ? "yes" : "no");
    Log("Connecting to " + which);
    // A socket can only connect from the unconnected state, so the previous attempt is dropped
    // first.
    pipe->abort();
    pipe->connectToServer(
        Platform::ForeignPipePath(QString("discord-ipc-%1").arg(pipeNumber), sandbox ? "snap.discord" : ""));
    // A timeout of 0 checks the result without blocking the thread.
    const bool connected = pipe->waitForConnected(0);
    if (connected)
        Log("Connected to " + which);
    else
        Logging::WriteFailure("Discord-RPC: Cannot connect to " + which, pipe->errorString());
    return connected;
}

void DiscordOwnRPC::SendActivity()
{
    if (!std::exchange(sending, true))
        Log("Starting activity sending.");
    // Asked anew for each send, so the state follows the game as it starts and ends.
    activity.State = isGameRunning() ? "Playing the game" : "";
    if (!Send(DiscordFrames::SetActivity(activity, nonce)))
        return EndFailedPass();
    ++nonce;
    After(timing.SendPeriod, &DiscordOwnRPC::SendActivity);
}

void DiscordOwnRPC::EndFailedPass()
{
    Log("Failed to connect or an error happened. Wait 10sec then will try again to connect.");
    // The count is not reset by a good connection. Failures 1 to 10 each schedule another pass;
    // the eleventh schedules none.
    if (++failedPasses < MostPasses)
        After(timing.RetryDelay, &DiscordOwnRPC::BeginPass);
    else
        Log("Limit for tries exceeded. Disabling Discord for this instance.");
}

bool DiscordOwnRPC::Send(const QByteArray& frame)
{
    if (pipe->state() == QLocalSocket::ConnectedState)
    {
        pipe->write(frame);
        pipe->flush();
    }
    // A broken pipe shows only now.
    const bool sent = pipe->state() == QLocalSocket::ConnectedState;
    if (!sent)
        Logging::WriteFailure("Discord-RPC: Cannot send to the pipe.",
                              "The pipe is not connected: " + pipe->errorString());
    return sent;
}

// Only one step can be pending: a new one replaces the stored step and restarts the timer.
void DiscordOwnRPC::After(std::chrono::milliseconds delay, void (DiscordOwnRPC::*step)())
{
    nextStep = step;
    timer.start(delay);
}
