#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class Package;

/// Turns the option markers of a package into the texts of its selected values. Where one marker is the start of a
/// longer one, the longer one is meant. A marker for which the selected value has no text throws `FormatError`.
class OptionMarkers
{
public:
    using Sink = std::function<void(QByteArrayView)>;

    explicit OptionMarkers(const Package& package);

    static QString Marker(const QString& optionId, qsizetype position);

    /// Nothing would change.
    bool IsEmpty() const { return markers.empty(); }

    QByteArray Fill(QByteArrayView bytes) const;
    QString FillText(const QString& text) const;

    /// Scripts have rules of their own: the texts are ASCII, and a marker is filled once for each value that has a
    /// text for it.
    QByteArray FillScript(QByteArrayView script) const;

    /// Fills a file that arrives block by block, whatever the blocks' borders.
    class Stream
    {
    public:
        /// `markers` must outlive the stream.
        Stream(const OptionMarkers& markers, Sink output);

        void Write(QByteArrayView block);
        /// Hands over what was held back.
        void Finish();

    private:
        const OptionMarkers& markers;
        Sink output;
        QByteArray heldBack;
    };

private:
    struct Entry
    {
        QByteArray Marker;
        std::optional<QString> Text;
        int ValuesWithText = 0;

        const QString& RequiredText() const;
    };
    using TextOf = std::function<QByteArray(const Entry&)>;

    /// Passes `bytes` on up to `limit`, or to the end of a marker that begins before it. Returns how far it got.
    qsizetype Scan(QByteArrayView bytes, qsizetype limit, const Sink& output, const TextOf& textOf) const;
    QByteArray FillWith(QByteArrayView bytes, const TextOf& textOf) const;
    static QByteArray Utf8Text(const Entry& entry);

    /// The longest first.
    std::vector<Entry> markers;
};
