#pragma once

#include "tools/samples/SampleGame.h"

// The videos of an edition's backgrounds. They are made from the program's pictures, which must be linked in, and
// take about a second of processor time each.
namespace SampleGames
{
/// Puts the videos that the edition has in its own archives there.
void AddMenuVideos(GameContents& contents);
/// The standard contents with those videos.
GameContents WithMenuVideos(GameType game);

/// Writes the edition's video pack into the program folder, if it has one and unless that exists.
void MakeVideoPack(GameType game, const QString& programFolder);
} // namespace SampleGames
