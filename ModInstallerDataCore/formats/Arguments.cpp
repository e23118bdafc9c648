/*
 * Parses each argument into a lower-cased key and a value, and looks them up by a linear search
 * that ignores the case of the name.
 */
#include "ModInstallerDataCore/formats/Arguments.h"

#include "ModInstallerDataCore/platform/Paths.h"

#include <algorithm>

namespace
{
QString Unquoted(const QString& value)
{
    // The size check keeps a lone quote from counting as both ends of a pair.
    const bool quoted =
        value.size() >= 2 && value.front() == value.back() && QStringView(u"\"'").contains(value.front());
    return quoted ? value.mid(1, value.size() - 2) : value;
}

Arguments::Entry Parse(const QString& argument)
{
    // Tested first, since a path may start with a slash or contain an equals sign.
    if (Platform::IsPathArgument(argument))
        return {argument.toLower(), "true"};

    const qsizetype prefix = argument.startsWith("--") ? 2 : argument.startsWith('-') || argument.startsWith('/');
    const qsizetype equals = argument.indexOf('=');
    if (equals < 0)
        return {argument.mid(prefix).toLower(), "true"};
    // With `--Lang="en"` the prefix is 2 and the equals sign at 6, giving "lang" and "en".
    return {argument.mid(prefix, equals - prefix).toLower(), Unquoted(argument.mid(equals + 1))};
}
} // namespace

Arguments::Arguments(const QStringList& arguments)
{
    for (const QString& argument : arguments)
    {
        Entry entry = Parse(argument);
        // The first argument of a name wins. An empty key, as from "--" or "=x", is dropped.
        if (!entry.Key.isEmpty() && !(*this)[entry.Key])
            entries.push_back(std::move(entry));
    }
}

std::optional<QString> Arguments::operator[](const QString& name) const
{
    const auto found = std::ranges::find(entries, name.toLower(), &Entry::Key);
    return found == entries.end() ? std::nullopt : std::optional(found->Value);
}
