#pragma once

#include "ModInstallerData/controller/descriptions/HtmlFormatters.h"

#include <memory>

/// Turns the BBCode of descriptions into HTML by an ordered list of text rules. There is no parser: a tag that no rule
/// knows stays as it is. A picture's name is left between "[imgpath]" and "[/imgpath]" for the caller to resolve.
class BbCodeProcessor
{
public:
    /// `boxColor` is the colour of a [box] and its header.
    explicit BbCodeProcessor(const QString& boxColor);

    /// Safe from any thread.
    QString Format(QString text) const;

    /// A text such as a file name in the form in which it comes through `Format` unchanged, also inside a tag.
    static QString Escape(const QString& text);

private:
    void Add(const QString& pattern, const QString& replacement, Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);
    void AddTextRules();
    void AddLinkRules();
    void AddPictureRules();
    void AddStyleRules(const QString& boxColor);
    void AddListRules();
    void AddTableRules();

    std::vector<std::unique_ptr<IHtmlFormatter>> rules;
};
