/*
 * Reads the chosen language's file into a table of texts by id, fills its gaps from the default
 * language and publishes the table for lookups. Both load functions go through Load, which logs
 * whatever LoadTables throws. The table is built privately and stored under the mutex, so a lookup
 * from another thread sees the old texts or the new ones, not a mixture. GetAllLanguages opens the
 * files by itself and leaves the loaded texts alone.
 */
#include "ModInstallerData/controller/texts/Languages.h"

#include "ModInstallerData/controller/texts/LanguageFile.h"
#include "ModInstallerData/controller/texts/MainDataFile.h"
#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/formats/ZipReader.h"
#include "ModInstallerDataCore/platform/Error.h"

#include <QLocale>
#include <QScopeGuard>

#include <map>
#include <mutex>

namespace
{
using TextTable = QHash<int, QString>;

std::mutex textsMutex;
std::optional<TextTable> texts;

void Publish(const TextTable& table)
{
    const std::lock_guard lock(textsMutex);
    texts = table;
}

QString SystemLanguage()
{
    // "de_DE" gives "de"; a name without an underscore, such as "C", stays whole.
    return QLocale().name().section('_', 0, 0);
}

QString DefaultFileName(std::vector<MIXElement*> languages)
{
    // Only a `default` of exactly "1" counts. With none or several left, there would be no single
    // file to fall back on.
    std::erase_if(languages, [](const MIXElement* language) { return language->AttributeValue("default") != "1"; });
    if (languages.size() != 1)
        throw FormatError("Exactly one language must be the default");
    return languages.front()->RequiredAttribute("file");
}

/// `code` changes only once the texts of the chosen file have been read.
void LoadTables(const std::optional<QString>& wanted, QString& code)
{
    const MIXElement section = MainDataFile::RequiredConfig("Languages");
    const std::vector<MIXElement*> languages = section.Elements("language");
    const QString defaultName = DefaultFileName(languages);
    const auto archive = MainDataFile::Open();

    // Each file is read once: to find the wanted language, and then for its texts and the default's.
    std::map<QString, LanguageFile> files;
    // Stays the default unless an ISO code matches exactly, and an empty `wanted` matches none. If
    // two files share the wanted code, the later one wins.
    QString chosenName = defaultName;
    for (const MIXElement* language : languages)
    {
        const QString name = language->RequiredAttribute("file");
        const LanguageFile& offered = files.try_emplace(name, *archive, name).first->second;
        offered.CheckName();
        if (offered.ISO() == wanted)
            chosenName = name;
    }

    const LanguageFile& chosen = files.at(chosenName);
    // Returning here, before the guard below exists, keeps the texts and the code of the previous
    // load.
    if (!chosen.CheckName())
        return;

    TextTable table;
    // The texts before a fault in the file are better than none.
    const auto publish = qScopeGuard([&] { Publish(table); });
    chosen.ForEachText([&](int id, const QString& text) {
        if (table.contains(id))
            throw FormatError(QString("The text %1 is given twice").arg(id));
        table.insert(id, text);
    });
    // A later fault, in the package texts or in the default file, still leaves the chosen texts
    // published, and `code` then names them.
    code = chosen.ISO();
    if (auto packageTexts = chosen.PackageTexts())
        LanguagePackageTexts::Set(std::move(*packageTexts));

    // If the default is also the chosen file, this pass adds nothing. A repeated id doesn't throw
    // here: its first text stays.
    files.at(defaultName).ForEachText([&](int id, const QString& text) {
        if (!table.contains(id))
            table.insert(id, text);
    });
}

void Load(const std::optional<QString>& wanted, QString& code)
{
    Logging::Write("System language ISO: " + SystemLanguage());
    try
    {
        LoadTables(wanted, code);
    }
    catch (const std::exception&)
    {
        Logging::WriteLines({{}, Logging::DevNote.trimmed(), "Error when loading language.", ExceptionText()});
    }
}
} // namespace

namespace Languages
{
QString GetString(Text id, const LangRepl& replacements)
{
    QString text;
    {
        const std::lock_guard lock(textsMutex);
        if (!texts)
            return "Error!";
        text = texts->value(static_cast<int>(id));
    }
    if (text.isEmpty())
        text = "Missing string!";
    // The pairs apply one after the other, so a value that contains the ":key:" of a later pair
    // has that part replaced too.
    for (const auto& [key, value] : replacements)
        text.replace(':' + key + ':', value);
    return text;
}

void LoadLanguage(QString& code)
{
    if (code == "detect")
        code.clear();
    // The conditional makes a copy, so assigning `code` during the load can't change the wanted
    // language.
    Load(code.isEmpty() ? SystemLanguage() : code, code);
}

QString LoadDefaultLanguage()
{
    QString code;
    Load(std::nullopt, code);
    return code;
}

std::vector<LanguageClass> GetAllLanguages()
{
    std::vector<LanguageClass> all;
    try
    {
        const MIXElement section = MainDataFile::RequiredConfig("Languages");
        const auto archive = MainDataFile::Open();
        for (const MIXElement* language : section.Elements("language"))
            all.push_back(LanguageFile(*archive, language->RequiredAttribute("file")).Info());
    }
    catch (const std::exception&)
    {
        Logging::WriteLines({{}, Logging::DevNote.trimmed(), "Error when loading languages.", ExceptionText()});
    }
    return all;
}
} // namespace Languages
