/*
 * Replaces option markers in buffers, texts, scripts and streams. The constructor builds the
 * marker table, and Scan is the one search loop: FillWith runs it over a whole buffer, Stream over
 * what has arrived so far. The function passed as TextOf supplies each replacement. A missing text
 * throws only when its marker turns up, except in FillScript, which asks for all texts beforehand.
 */
#include "ModInstallerDataCore/packages/model/OptionMarkers.h"

#include "ModInstallerDataCore/packages/model/Package.h"
#include "ModInstallerDataCore/platform/Error.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace
{
constexpr std::string_view MarkerStart = "**ModInstallerOption**";

QByteArray ToAscii(const QString& text)
{
    // Going through UCS-4 turns a character outside the basic plane into one question mark instead
    // of two, one for each surrogate.
    QByteArray ascii;
    for (const uint character : text.toUcs4())
        ascii.append(character < 0x80 ? static_cast<char>(character) : '?');
    return ascii;
}
} // namespace

OptionMarkers::OptionMarkers(const Package& package)
{
    if (!package.Options)
        return;
    for (const PackageOption& option : *package.Options)
    {
        const QStringList selected = option.SelectedTexts();
        // The loop ends at the first position for which no value has a text. Values with 3 and 1
        // texts give counts of 2, 1 and 1, then 0 at position 3.
        for (qsizetype position = 0;; ++position)
        {
            const auto valuesWithText =
                std::ranges::count_if(option.Texts, [&](const QStringList& texts) { return position < texts.size(); });
            if (valuesWithText == 0)
                break;
            // A marker without a text for the selected value is still listed, so that Scan
            // recognises it and RequiredText can throw instead of the marker staying in the
            // output.
            markers.push_back({Marker(option.ID, position).toUtf8(),
                               position < selected.size() ? std::optional(selected[position]) : std::nullopt,
                               static_cast<int>(valuesWithText)});
        }
    }
    // Stable: when two options spell the same marker, the earlier option has it.
    std::ranges::stable_sort(markers, std::greater(), [](const Entry& entry) { return entry.Marker.size(); });
}

QString OptionMarkers::Marker(const QString& optionId, qsizetype position)
{
    QString marker = QString::fromLatin1(MarkerStart.data(), MarkerStart.size());
    // ID "0" and position 0 are left out. Option "5" at position 2 gives
    // "**ModInstallerOption**5**2**". Option "0" at position 2 and option "2" at position 0 both
    // give "**ModInstallerOption**2**", a clash that the order of the options settles.
    if (optionId != "0")
        marker += optionId + "**";
    if (position > 0)
        marker += QString::number(position) + "**";
    return marker;
}

const QString& OptionMarkers::Entry::RequiredText() const
{
    if (!Text)
        throw FormatError("The selected value has no text for " + QString::fromUtf8(Marker));
    return *Text;
}

qsizetype OptionMarkers::Scan(QByteArrayView bytes, qsizetype limit, const Sink& output, const TextOf& textOf) const
{
    const std::string_view haystack(bytes.data(), bytes.size());
    qsizetype passedOn = 0;
    // A failed search returns the largest size_t, which also ends the loop. The limit must not be
    // negative, or the cast would make it huge.
    for (size_t found = haystack.find(MarkerStart); found < static_cast<size_t>(limit);)
    {
        const auto start = static_cast<qsizetype>(found);
        // The markers are sorted by falling length, so the first match is the longest.
        const auto entry = std::ranges::find_if(
            markers, [&](const Entry& each) { return bytes.sliced(start).startsWith(each.Marker); });
        if (entry != markers.end())
        {
            output(bytes.sliced(passedOn, start - passedOn));
            output(textOf(*entry));
            passedOn = start + entry->Marker.size();
        }
        // After a marker of 25 bytes at 10 the search goes on at 35; after a start that matches no
        // marker, at 11. Only the input is searched, so markers inside an inserted text are not
        // replaced.
        found = haystack.find(MarkerStart, std::max(passedOn, start + 1));
    }
    if (passedOn < limit)
        output(bytes.sliced(passedOn, limit - passedOn));
    // A marker may begin before the limit and end behind it: with a limit of 10, one of 25 bytes
    // at 8 gives 33. The caller must go on from there, not from the limit.
    return std::max(passedOn, limit);
}

QByteArray OptionMarkers::FillWith(QByteArrayView bytes, const TextOf& textOf) const
{
    QByteArray filled;
    Scan(
        bytes, bytes.size(), [&](QByteArrayView part) { filled.append(part); }, textOf);
    return filled;
}

QByteArray OptionMarkers::Utf8Text(const Entry& entry)
{
    return entry.RequiredText().toUtf8();
}

QByteArray OptionMarkers::Fill(QByteArrayView bytes) const
{
    return FillWith(bytes, Utf8Text);
}

QString OptionMarkers::FillText(const QString& text) const
{
    // Without markers the text skips the conversion to UTF-8 and back, which would replace
    // unpaired surrogates.
    return IsEmpty() ? text : QString::fromUtf8(Fill(text.toUtf8()));
}

QByteArray OptionMarkers::FillScript(QByteArrayView script) const
{
    std::map<QByteArray, QByteArrayList> remainingTexts;
    // If three values have a text and "x" is selected, the marker gets the list x, x, x. Entries
    // that spell the same marker add to one list, in table order.
    for (const Entry& entry : markers)
        remainingTexts[entry.Marker] += QByteArrayList(entry.ValuesWithText, ToAscii(entry.RequiredText()));

    return FillWith(script, [&](const Entry& entry) {
        QByteArrayList& texts = remainingTexts[entry.Marker];
        // Once its list is used up, a further occurrence of the marker stays as it is.
        return texts.isEmpty() ? entry.Marker : texts.takeFirst();
    });
}

OptionMarkers::Stream::Stream(const OptionMarkers& markers, Sink output) : markers(markers), output(std::move(output))
{
}

void OptionMarkers::Stream::Write(QByteArrayView block)
{
    // This also protects the call of front() below, which needs at least one marker.
    if (markers.IsEmpty())
        return output(block);

    // A marker is only judged once the longest one could have arrived in full.
    heldBack.append(block);
    // With 100 bytes held and a longest marker of 25, the limit is 75: a marker that begins at 74
    // or earlier is complete. At zero or below, everything waits for the next block.
    const qsizetype limit = heldBack.size() - markers.markers.front().Marker.size();
    // The output receives views into the held bytes, which are replaced right after, so it must
    // use or copy them before it returns.
    if (limit > 0)
        heldBack = heldBack.sliced(markers.Scan(heldBack, limit, output, Utf8Text));
}

void OptionMarkers::Stream::Finish()
{
    // No more bytes can follow, so the whole rest is judged, and an incomplete marker passes
    // through as plain text.
    markers.Scan(heldBack, heldBack.size(), output, Utf8Text);
    heldBack.clear();
}
