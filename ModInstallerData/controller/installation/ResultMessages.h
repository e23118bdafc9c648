#pragma once

#include "ModInstallerData/controller/texts/Languages.h"
#include "ModInstallerDataCore/game/VerifyResult.h"
#include "ModInstallerDataCore/packages/install/PackResult.h"

#include <optional>

class CoreClass;
class ReplacerEngine;
struct Edition;

/// What the user is told about a result of the engine.
struct ResultMessage
{
    Text Title;
    Text Body;
    LangRepl Replacements;
};

/// None for a verification that passed.
std::optional<ResultMessage> MessageFor(VerifyResult result, const CoreClass& core);
/// None for a selection with conflicts, which the list shows.
std::optional<ResultMessage> MessageFor(PackResult result, const ReplacerEngine& replacer);

/// The placeholders of `Text::GameNotFound`.
LangRepl GameNames(const Edition& edition);

/// A list of names, cut to what a dialog has room for.
QString Shortened(const QString& names);
