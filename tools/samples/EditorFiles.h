#pragma once

#include "tools/samples/SampleGame.h"

// The game files that the weapon, sight and reward editors read. Their hashes are spelled out here and again in the
// editors' tables on purpose: this side plays the game, so that a wrong hash over there fails a test.
namespace SampleGames
{
inline const QString WeaponsFile = QStringLiteral("generated\\nomadobjecttemplates_rt.kvb");
inline const QString RewardsFile = QStringLiteral("databases\\generic\\rewardobject.ndb");

/// Adds the files of the editors that the edition has, each to the archive in which that game keeps it.
void AddEditorFiles(GameContents& contents);

QByteArray WeaponTemplates(GameType game);

/// `furtherRewards` numbered bounties follow the story's rewards.
QByteArray RewardDatabase(GameType game, int furtherRewards = 0);
} // namespace SampleGames
