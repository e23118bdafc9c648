#pragma once

#include "ModInstallerData/controller/discord/DiscordFrames.h"
#include "ModInstallerDataCore/formats/GameType.h"

#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

class QLocalSocket;

struct DiscordTiming
{
    std::chrono::milliseconds SendPeriod = std::chrono::seconds(1);
    std::chrono::milliseconds RetryDelay = std::chrono::seconds(10);
};

/// Shows in the Discord desktop client which edition is being modded. It runs on its thread's event loop and never
/// waits for the client; whatever goes wrong is only logged.
class DiscordOwnRPC
{
public:
    explicit DiscordOwnRPC(DiscordTiming timing = {});
    ~DiscordOwnRPC();

    /// Does nothing when the installation names no Discord application.
    void Connect(GameType game, std::function<bool()> gameRunning);
    /// Does nothing when not started.
    void Disconnect();

private:
    void BeginPass();
    bool AttemptConnection(int pipeNumber, bool sandbox);
    void SendActivity();
    void EndFailedPass();
    bool Send(const QByteArray& frame);
    void After(std::chrono::milliseconds delay, void (DiscordOwnRPC::*step)());

    DiscordTiming timing;
    QString applicationId;
    DiscordActivity activity;
    std::function<bool()> isGameRunning;
    std::unique_ptr<QLocalSocket> pipe;
    QTimer timer;
    void (DiscordOwnRPC::*nextStep)() = nullptr;
    bool sending = false;
    int nonce = 0;
    int failedPasses = 0;
};
