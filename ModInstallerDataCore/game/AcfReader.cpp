/*
 * Parses KeyValues text by recursive descent into nested maps of blocks and values. The file is
 * read whole as UTF-8, and one parser then walks a shrinking view of the text, with each nested
 * block handled by one more call of `ReadBlock`. Lookups in the result throw when a key is
 * missing.
 */
#include "ModInstallerDataCore/game/AcfReader.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"

namespace
{
// Bounds the recursion on nested input. The top level has depth 0, so 64 levels of blocks inside
// it pass and the next one throws.
constexpr int MaximumDepth = 64;

template <typename Value>
const Value& Require(const std::map<QString, Value>& map, const QString& key)
{
    const auto found = map.find(key);
    if (found == map.end())
        throw FormatError("The key \"" + key + "\" is missing.");
    return found->second;
}

class KeyValuesParser
{
public:
    // Only a view is kept, so the text must outlive the parser.
    explicit KeyValuesParser(QStringView text) : rest(text) {}

    ACF_Struct ReadBlock(int depth)
    {
        if (depth > MaximumDepth)
            throw FormatError("The blocks are nested too deeply.");

        ACF_Struct block;
        // Only the top level may finish with the text. A block left open reaches the end without
        // its brace, and `ReadQuoted` then throws; a stray closing brace at the top level fails
        // there too.
        while (depth == 0 ? !AtEnd() : !Take('}'))
        {
            const QString key = ReadQuoted();
            // When a key repeats within a block, the later block or value replaces the earlier one
            // of its sort.
            if (Take('{'))
                block.SubACF[key] = ReadBlock(depth + 1);
            else
                block.SubItems[key] = ReadQuoted();
        }
        return block;
    }

private:
    /// Skips white space and comments first.
    bool AtEnd()
    {
        for (rest = rest.trimmed(); rest.startsWith(u"//"); rest = rest.trimmed())
        {
            const qsizetype lineEnd = rest.indexOf('\n');
            // The line break stays in the view for `trimmed` to remove; a comment on the last line
            // leaves nothing.
            rest = lineEnd < 0 ? QStringView() : rest.sliced(lineEnd);
        }
        return rest.isEmpty();
    }

    bool Take(QChar expected)
    {
        // `AtEnd` must run first: it skips to the next token and keeps `front` off an empty view.
        if (AtEnd() || rest.front() != expected)
            return false;
        rest = rest.sliced(1);
        return true;
    }

    QString ReadQuoted()
    {
        if (!Take('"'))
            throw FormatError("A quoted text is expected.");
        // A backslash is stepped over with the character after it, so an escaped quote does not
        // end the text. In `a\"b"` the positions visited are 0, 1, 3 and 4, and the text is the
        // first four characters, backslash included.
        for (qsizetype end = 0; end < rest.size(); end += rest[end] == '\\' ? 2 : 1)
            if (rest[end] == '"')
                return std::exchange(rest, rest.sliced(end + 1)).first(end).toString();
        throw FormatError("A quoted text does not end.");
    }

    QStringView rest;
};
} // namespace

const ACF_Struct& ACF_Struct::Block(const QString& key) const
{
    return Require(SubACF, key);
}

const QString& ACF_Struct::Item(const QString& key) const
{
    return Require(SubItems, key);
}

AcfReader::AcfReader(QString path) : path(std::move(path))
{
    // The parameter has been moved from, so the check needs the member.
    if (!Platform::FileExists(this->path))
        throw IoError(this->path + " was not found.");
}

ACF_Struct AcfReader::ACFFileToStruct() const
{
    return ACFFileToStruct(QString::fromUtf8(Platform::ReadFile(path)));
}

ACF_Struct AcfReader::ACFFileToStruct(const QString& text)
{
    return KeyValuesParser(text).ReadBlock(0);
}
