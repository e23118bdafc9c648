/*
 * Plays the Discord client on a local pipe and checks the frames that DiscordOwnRPC sends to it.
 * Connect starts the search for a pipe; the handshake comes first, activity frames follow, and
 * Disconnect ends with a close frame. The fixture writes the application id before a test connects
 * and shortens the periods to 10 ms, so that repeated sends and retries take little time.
 */
#include "ModInstallerData/controller/discord/DiscordOwnRPC.h"
#include "tests/support/Installation.h"
#include "tests/support/Printers.h"
#include "tests/support/Waiting.h"
#include "tests/support/peers/DiscordClient.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonValue>

#include <optional>

using namespace std::chrono_literals;

namespace
{
class Presence : public testing::Test
{
protected:
    Presence() { WriteInstallation(program, {{"DiscordApplicationId", "42"}}); }

    void Connect()
    {
        // The callback is asked again while connected, so a test changes what is sent by setting
        // gameRunning.
        presence.Connect(GameType::KVGT, [this] { return gameRunning; });
    }

    const TestProgramFolder program;
    bool gameRunning = false;
    DiscordOwnRPC presence{{.SendPeriod = 10ms, .RetryDelay = 10ms}};
};

qint64 StartOf(const DiscordClient::Frame& frame)
{
    return QJsonDocument::fromJson(frame.Payload)["args"]["activity"]["timestamps"]["start"].toInteger();
}
} // namespace

TEST_F(Presence, FindsPipeThreeAndSendsTheMembersInTheirOrder)
{
    WriteInstallation(program, {{"DiscordApplicationId", "42"},
                                {"DiscordButtonLabel", "Our \"mods\""},
                                {"DiscordButtonUrl", "https://mods.example/"}});
    const DiscordClient client(3);
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    Connect();
    ASSERT_TRUE(WaitUntil([&] { return client.Frames.size() >= 2; }));
    // Pipes 0, 1 and 2 fail twice each, with and without the sandbox, before pipe 3 answers.
    EXPECT_EQ(program.Log().count("Cannot connect to pipe"), 6);
    EXPECT_EQ(client.Frames[0].Opcode, 0U);
    EXPECT_EQ(client.Frames[0].Payload, R"({"v":1,"client_id":"42"})");

    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    const qint64 start = StartOf(client.Frames[1]);
    EXPECT_GE(start, before);
    EXPECT_EQ(client.Frames[1].Opcode, 1U);
    // Compared as text because parsed JSON would hide the order of the members. The process id and
    // the start time differ from run to run, so they are spliced in.
    EXPECT_EQ(client.Frames[1].Payload,
              R"({"cmd":"SET_ACTIVITY","args":{"pid":)" + pid +
                  R"(,"activity":{"details":"Game: Korvath Grey Tide","timestamps":{"start":)" +
                  QByteArray::number(start) +
                  R"(},"assets":{"large_image":"kvgtmi",)"
                  R"("large_text":"Mod Installer v20240330-1400 (Windows) for Korvath Grey Tide"},)"
                  R"("buttons":[{"label":"Our \"mods\"","url":"https://mods.example/"}]}},"nonce":"0"})");

    gameRunning = true;
    ASSERT_TRUE(WaitUntil(
        [&] { return client.Frames.last().Payload.contains(R"(Tide","state":"Playing the game","timestamps")"); }));

    presence.Disconnect();
    ASSERT_TRUE(WaitUntil([&] { return client.Frames.last().Opcode == 2; }));
    EXPECT_EQ(client.Frames.last().Payload, R"({"cmd":"DISPATCH","args":{"pid":)" + pid + R"(,"close_reason":""}})");
}

TEST_F(Presence, SurvivesItsPeerGoingAwayAndCountsOn)
{
    std::optional<DiscordClient> first(std::in_place, 0);
    const DiscordClient second(5);
    Connect();
    ASSERT_TRUE(WaitUntil([&] { return first->Frames.size() >= 2; }));
    first.reset();

    ASSERT_TRUE(WaitUntil([&] { return second.Frames.size() >= 2; }));
    EXPECT_EQ(second.Frames[0].Opcode, 0U);
    const QJsonDocument activity = QJsonDocument::fromJson(second.Frames[1].Payload);
    // The new pipe gets its own handshake, but the nonce goes on from the first connection instead
    // of starting at 0 again.
    EXPECT_GT(activity["nonce"].toString().toInt(), 0);
    // No label or address is configured here, and then the member is left out altogether rather
    // than sent empty.
    EXPECT_TRUE(activity["args"]["activity"]["buttons"].isUndefined());
}

TEST_F(Presence, GivesUpAfterElevenPassesAndStillEndsNormally)
{
    Connect();
    ASSERT_TRUE(WaitUntil([&] { return program.Log().contains("Limit for tries exceeded."); }));
    // Pipe 9 with the sandbox is tried once in a pass, so its lines count the passes.
    EXPECT_EQ(program.Log().count("Connecting to pipe 9, sandbox: yes"), 11);
    presence.Disconnect();
}

TEST_F(Presence, NeedsAnApplication)
{
    WriteInstallation(program, {});
    Connect();
    presence.Disconnect();
    // Without an application id Connect does not even try a pipe, as an attempt would be logged.
    EXPECT_EQ(program.Log(), "");
}
