/*
 * Keeps a package's selection and decides which of its parts count under it. A question goes from
 * Applies through OptionConditions to Satisfies, which judges a single condition against a single
 * text.
 */
#include "ModInstallerDataCore/packages/model/Package.h"

#include <algorithm>

namespace
{
// "!a" holds for every text but "a". ">5" holds for "10", because both sides are compared as
// numbers, and fails for "abc". Anything else must equal the text exactly, including case.
bool Satisfies(const QString& text, const QString& condition)
{
    if (condition.startsWith(u'!'))
        return text != condition.sliced(1);
    if (!condition.startsWith(u'>') && !condition.startsWith(u'<'))
        return text == condition;

    bool textIsNumber = false;
    bool limitIsNumber = false;
    const double number = text.toDouble(&textIsNumber);
    const double limit = condition.sliced(1).toDouble(&limitIsNumber);
    return textIsNumber && limitIsNumber && (condition.startsWith(u'>') ? number > limit : number < limit);
}
} // namespace

void Package::SetIncluded(bool include)
{
    Include = include;
    SelectState = include ? PackageState::Included : PackageState::Excluded;
}

void Package::SelectOption(const QString& optionId, int index)
{
    if (!Options)
        return;
    // The options object may be shared between a parent and its unnamed children, in which case
    // the selection changes for all of them.
    for (PackageOption& option : *Options)
    {
        if (option.ID == optionId)
            option.SelectedIndex = index;
    }
}

bool Package::OptionConditions(const QString& optionId, const QString& conditions, int textIndex) const
{
    if (!Options)
        return false;
    const auto option = std::ranges::find(*Options, optionId, &PackageOption::ID);
    if (option == Options->end())
        return false;
    const QStringList texts = option->SelectedTexts();
    if (textIndex < 0 || textIndex >= texts.size())
        return false;
    // For ">2, <5" the text "3" passes and "5" fails. An empty string splits into one empty
    // condition, which only an empty text meets.
    return std::ranges::all_of(conditions.split(u','), [&](const QString& condition) {
        return Satisfies(texts[textIndex], condition.trimmed());
    });
}

bool Package::Applies(const OptionCondition& part) const
{
    const bool hasOptions = Options && !Options->empty();
    // The order matters: the condition is dereferenced only once it is known to exist. In a
    // package that has options, an unknown option ID makes the part not apply.
    return !part.OptionVal || !hasOptions || OptionConditions(part.OptionID, *part.OptionVal, part.OptionValIndx);
}

bool PackageDependency::IsAllowedByOption(const Package& package) const
{
    return package.Applies(*this);
}
