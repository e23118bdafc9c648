#pragma once

#include <QStringList>

#include <optional>
#include <vector>

struct PackageOption
{
    QString ID = QStringLiteral("0");
    QString Name;
    /// The shown name of each value.
    QStringList Values;
    /// For each value, the texts that its markers become, by position.
    std::vector<QStringList> Texts;
    /// The place in the package's option list.
    int Place = 0;
    int SelectedIndex = 0;

    /// `SelectedIndex`, or 0 when that is out of range.
    int EffectiveIndex() const { return SelectedIndex >= 0 && SelectedIndex < Values.size() ? SelectedIndex : 0; }

    /// Both are empty for an option without values.
    QString SelectedValue() const { return Values.value(EffectiveIndex()); }
    QStringList SelectedTexts() const { return Texts.empty() ? QStringList() : Texts.at(EffectiveIndex()); }
};

/// Makes a part of a package depend on the value chosen for an option. `Package::Applies` decides.
struct OptionCondition
{
    QString OptionID = QStringLiteral("0");
    /// Comma-separated conditions; none when the part always applies.
    std::optional<QString> OptionVal;
    int OptionValIndx = 0;
};
