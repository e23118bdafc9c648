/*
 * Applies the text replacements that lead from BBCode to HTML. Line breaks need a scan of their
 * own: blocks are copied as they stand, and the stretches between them go through a short list of
 * rules in order.
 */
#include "ModInstallerData/controller/descriptions/HtmlFormatters.h"

// QString::replace expects a back-reference as "\1", so "$1" is rewritten to that once, here.
RegexFormatter::RegexFormatter(const QString& pattern, QString replacement, Qt::CaseSensitivity sensitivity)
    : expression(pattern), replacement(replacement.replace('$', '\\'))
{
    auto options = QRegularExpression::DotMatchesEverythingOption | QRegularExpression::UseUnicodePropertiesOption;
    options.setFlag(QRegularExpression::CaseInsensitiveOption, sensitivity == Qt::CaseInsensitive);
    expression.setPatternOptions(options);
}

// The order of the rules matters: without "\r" the breaks of "\r\n\r\n" stand side by side as a
// pair, and pairs must become paragraphs before single breaks are replaced.
LineBreaksFormatter::LineBreaksFormatter(const QStringList& blockTags)
    : blockStart("\\[(" + blockTags.join('|') + ")", QRegularExpression::CaseInsensitiveOption), rules{{"\r", ""},
                                                                                                       {"\n\n",
                                                                                                        "</p><p>"},
                                                                                                       {"\n", "<br />"}}
{
}

QString LineBreaksFormatter::Format(QString text) const
{
    QString result;
    qsizetype done = 0;
    const auto convertUpTo = [&](qsizetype end) {
        QString segment = text.sliced(done, end - done);
        for (const SearchReplaceFormatter& rule : rules)
            segment = rule.Format(std::move(segment));
        result += segment;
    };

    for (const QRegularExpressionMatch& block : blockStart.globalMatch(text))
    {
        const qsizetype start = block.capturedStart();
        // This tag is nested in a block that has been copied already.
        if (start < done)
            continue;
        convertUpTo(start);
        const qsizetype end = text.indexOf("[/" + block.captured(1) + "]", start, Qt::CaseInsensitive);
        // The closing tag itself goes out with the next stretch. A block that is never closed
        // takes the rest of the text.
        done = end < 0 ? text.size() : end;
        result += QStringView(text).sliced(start, done - start);
    }
    convertUpTo(text.size());
    return result;
}
