#pragma once

#include <QRegularExpression>
#include <QStringList>

#include <vector>

/// One rule of the BBCode conversion. Rules hold no state of a call, so any thread may use them.
class IHtmlFormatter
{
public:
    virtual ~IHtmlFormatter() = default;
    virtual QString Format(QString text) const = 0;
};

/// Replaces every match. In the pattern "." also matches a line feed; in the replacement "$1" is the first group.
class RegexFormatter : public IHtmlFormatter
{
public:
    RegexFormatter(const QString& pattern, QString replacement, Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);
    QString Format(QString text) const override { return text.replace(expression, replacement); }

private:
    QRegularExpression expression;
    QString replacement;
};

class SearchReplaceFormatter : public IHtmlFormatter
{
public:
    SearchReplaceFormatter(QString search, QString replacement)
        : search(std::move(search)), replacement(std::move(replacement))
    {
    }
    QString Format(QString text) const override { return text.replace(search, replacement); }

private:
    QString search;
    QString replacement;
};

/// Turns line breaks into HTML, except inside the block tags, where they only lay out the source.
class LineBreaksFormatter : public IHtmlFormatter
{
public:
    explicit LineBreaksFormatter(const QStringList& blockTags);
    QString Format(QString text) const override;

private:
    QRegularExpression blockStart;
    std::vector<SearchReplaceFormatter> rules;
};
