/*
 * Parses Wine's text hive once into a list of keys as spelled there and a hash of string values
 * under normalised keys. Lookups normalise their arguments the same way, so both sides have to go
 * through KeyIdentity and lower-cased value names. The Take functions share one convention: they
 * consume what they read from the front of the view that they are given.
 */
#include "ModInstallerDataCore/platform/Registry.h"

#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"

#include <QDir>

namespace Platform
{
namespace
{
QString KeyIdentity(const QString& key)
{
    // Doubled, leading and trailing separators vanish, so "\Software\Valve\" and "software\valve"
    // are the same key.
    return key.split('\\', Qt::SkipEmptyParts).join('\\').toLower();
}

/// Takes up to `mostDigits` digits of that base off the front of `text`.
std::optional<char16_t> TakeCharacterCode(QStringView& text, int base, int mostDigits)
{
    std::optional<char16_t> code;
    for (int taken = 0; taken < mostDigits && !text.isEmpty(); ++taken)
    {
        // Only the first `base` digits are searched, so "8" ends an octal code.
        const qsizetype digit = QStringView(u"0123456789abcdef").first(base).indexOf(text.front().toLower());
        if (digit < 0)
            break;
        // Hexadecimal "41" gives 4, then 4 * 16 + 1 = 65, the letter "A". The callers' limits of
        // three octal and four hexadecimal digits keep the code within 16 bits.
        code = static_cast<char16_t>(code.value_or(0) * base + digit);
        text = text.mid(1);
    }
    return code;
}

/// Takes what follows a backslash off the front of `text`, which is not empty.
QChar TakeEscaped(QStringView& text)
{
    // Without an octal digit nothing has been consumed, and the letter is still at the front.
    if (const auto octal = TakeCharacterCode(text, 8, 3))
        return *octal;
    const QChar letter = text.front();
    text = text.mid(1);
    if (letter == 'x')
        return TakeCharacterCode(text, 16, 4).value_or(u'x');
    const qsizetype control = QStringView(u"abefnrtv").indexOf(letter);
    // Both strings run in parallel: "n" at index 4 gives the line feed at index 4. Any other
    // character, such as a quote or a backslash, stands for itself.
    return control < 0 ? letter : QStringView(u"\a\b\x1b\f\n\r\t\v")[control];
}

/// Takes an escaped text and its closing character off the front of `text`; none when it is never closed.
std::optional<QString> TakeUpTo(QStringView& text, QChar closing)
{
    QString taken;
    while (!text.isEmpty())
    {
        const QChar next = text.front();
        text = text.mid(1);
        if (next == closing)
            return taken;
        // An escaped closing character is consumed here and so does not end the text.
        taken += next == '\\' && !text.isEmpty() ? TakeEscaped(text) : next;
    }
    return std::nullopt;
}

/// What follows a value's name: ="text" or =str(2):"text". Other types give none.
std::optional<QString> StringValue(QStringView assignment)
{
    for (const QStringView start : {QStringView(u"=\""), QStringView(u"=str(2):\"")})
    {
        if (assignment.startsWith(start))
        {
            assignment = assignment.mid(start.size());
            return TakeUpTo(assignment, '"');
        }
    }
    return std::nullopt;
}
} // namespace

Registry Registry::LocalMachine()
{
    const QString hive = WinePrefix() + "/system.reg";
    return FileExists(hive) ? Parse(ReadFile(hive)) : Registry();
}

Registry Registry::Parse(const QByteArray& text)
{
    Registry registry;
    std::optional<QString> currentKey;
    // The views below point into this string, so it has to outlive the loop.
    const QString lines = QString::fromUtf8(text);
    // Skipping empty lines is what allows `front` to be called on each line.
    for (const QStringView line : QStringView(lines).split('\n', Qt::SkipEmptyParts))
    {
        QStringView rest = line.mid(1);
        if (line.front() == '[')
        {
            currentKey = TakeUpTo(rest, ']');
            // With no current key, the values under a broken key line are dropped rather than
            // added to the key before it.
            if (!currentKey)
                continue;
            registry.keys.append(*currentKey);
            currentKey = KeyIdentity(*currentKey);
        }
        else if (currentKey && (line.front() == '"' || line.front() == '@'))
        {
            // "@" marks the key's default value, kept under an empty name. The name has to be
            // taken first, as this moves `rest` on to the "=".
            const auto name = line.front() == '@' ? QString() : TakeUpTo(rest, '"');
            // A value that appears twice keeps its last text.
            if (const auto value = StringValue(rest); name && value)
                registry.valuesByKey[*currentKey].insert(name->toLower(), *value);
        }
    }
    return registry;
}

std::optional<QString> Registry::Value(const QString& key, const QString& name) const
{
    const auto values = valuesByKey.value(KeyIdentity(key));
    const auto found = values.find(name.toLower());
    return found == values.end() ? std::nullopt : std::optional(*found);
}

QStringList Registry::SubKeys(const QString& key) const
{
    // Wine leaves out a key that holds nothing but other keys, so the names come from every key below.
    const QString start = KeyIdentity(key) + '\\';
    QStringList names;
    for (const QString& candidate : keys)
    {
        if (!candidate.startsWith(start, Qt::CaseInsensitive))
            continue;
        // Below "Software\Valve", the key "Software\Valve\Steam\Apps" yields "Steam". The
        // separator at the end of `start` keeps "Software\ValveOld" out.
        const QString name = candidate.mid(start.size()).section('\\', 0, 0);
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}

std::optional<QString> SteamInstallPath(const Registry& registry)
{
    // A registered value wins without a check that its folder exists.
    if (auto registered = registry.Value(R"(Software\Wow6432Node\Valve\Steam)", "InstallPath"))
        return registered;
    const QString native = QDir::homePath() + "/.steam/steam";
    return FolderExists(native) ? std::optional(native) : std::nullopt;
}
} // namespace Platform
