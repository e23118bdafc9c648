#pragma once

#include "ModInstallerData/controller/texts/TextIds.h"
#include "ModInstallerDataCore/packages/model/Language.h"

#include <QString>

#include <utility>
#include <vector>

/// Placeholder keys with the texts that take their place, replaced in this order.
using LangRepl = std::vector<std::pair<QString, QString>>;

/// The texts of the chosen language, from the language files that the main data file lists.
namespace Languages
{
/// The version of the language files that hold every text.
inline const QString CurrentVersion = QStringLiteral("20231022-1600");

/// The text with each ":key:" replaced. Safe from any thread. Gives "Missing string!" for an absent or empty text,
/// and "Error!" before the first load.
QString GetString(Text id, const LangRepl& replacements = {});

/// Loads the language with this ISO code (empty or "detect": the system's), else the default language, which also
/// fills the gaps. Afterwards `code` is that of the loaded language. A failure is logged, never thrown.
void LoadLanguage(QString& code);

/// For a settings file that names no language. Returns the loaded code.
QString LoadDefaultLanguage();

/// In the order in which they are offered. A failure is logged and ends the list.
std::vector<LanguageClass> GetAllLanguages();
} // namespace Languages
