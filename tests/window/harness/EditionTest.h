#pragma once

#include "ModInstallerDataCore/game/Edition.h"
#include "tests/window/harness/EditionDriver.h"

#include <QFile>

#include <gmock/gmock.h>

/// A test of what all edition windows have in common:
///     using Wiki = EditionTest;
///     TEST_P(Wiki, Opens) { Start(); Click("wikiButton"); ... }
///     FOR_EVERY_EDITION(Wiki);
class EditionTest : public testing::TestWithParam<GameType>, public EditionDriver
{
protected:
    EditionTest() : EditionDriver(GetParam()) {}
    /// On a game of the edition with other contents.
    explicit EditionTest(const SampleGames::GameContents& contents) : EditionDriver(contents) {}
};

/// A test of behaviour that no layout has a part in, so that one window shows it for all.
class KV5Test : public testing::Test, public EditionDriver
{
};

inline std::vector<GameType> EditionsWithWindow(const std::vector<GameType>& among = {})
{
    std::vector<GameType> games;
    for (const Edition& edition : Edition::All())
    {
        const bool wanted = among.empty() || std::ranges::count(among, edition.Game);
        if (wanted && QFile::exists(':' + EditionWindow::Of(edition.Game).Layout().path()))
            games.push_back(edition.Game);
    }
    return games;
}

#define FOR_EDITIONS(Suite, ...)                                                                                       \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(EditionsWithWindow({__VA_ARGS__})),                            \
                             [](const auto& row) { return Edition::Of(row.param).Code.toStdString(); })
#define FOR_EVERY_EDITION(Suite) FOR_EDITIONS(Suite)
