#pragma once

#include "ModInstallerDataCore/formats/MIXDocument.h"
#include "ModInstallerDataCore/packages/model/Language.h"

#include <functional>

class ZipReader;

/// One language's document in the main data file. Whatever breaks its layout throws `FormatError`.
class LanguageFile
{
public:
    LanguageFile(const ZipReader& archive, const QString& entryName);

    LanguageClass Info() const;
    QString ISO() const { return InfoValue("ISO"); }

    /// Whether the file is named after its language; logs it when not.
    bool CheckName() const;

    /// Visits every text in file order, with its line breaks in place.
    void ForEachText(const std::function<void(int id, const QString& text)>& visit) const;

    /// None when the file translates no packages.
    std::optional<LanguagePackageTexts::Table> PackageTexts() const;

private:
    QString InfoValue(const char* name) const;

    QString fileName;
    MIXDocument document;
};
