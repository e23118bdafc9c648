#pragma once

#include <QHash>
#include <QStringList>

#include <memory>

/// The info block of a language file.
struct LanguageClass
{
    QString Name;
    QString NameEN;
    QString Author;
    QString ISO;
    QString Version;
};

struct LanguagePackageOption
{
    QString Name;
    QStringList Vals;
};

/// The translated texts of one package file.
struct LanguagePackage
{
    QString Name;
    QString Description;
    /// By option ID.
    QHash<QString, LanguagePackageOption> Options;
};

/// The process-wide translations by lower-cased package file name, which the next load applies. Safe from any thread.
namespace LanguagePackageTexts
{
using Table = QHash<QString, LanguagePackage>;

void Set(Table table);
Table Get();
} // namespace LanguagePackageTexts
