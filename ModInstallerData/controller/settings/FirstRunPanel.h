#pragma once

#include "ModInstallerData/controller/lists/ListButton.h"
#include "ModInstallerDataCore/packages/model/Language.h"

/// The languages and settings profiles that the first-run panel offers, and what has been chosen of them.
/// An index is a position in one of the two lists; one that is out of range is ignored.
class FirstRunPanel
{
public:
    /// The file names of the profiles that go with a settings name.
    static QStringList ProfileFiles(const QString& settingsName);

    /// Starts with the edition's own file when there are profiles, and otherwise with the system's language.
    FirstRunPanel(std::vector<LanguageClass> languages, const QString& baseName, const QStringList& profileFiles);

    void SelectLanguage(int index);
    /// Selects the profile's language too.
    void SelectProfile(int index);

    /// A code, "detect", or empty for a profile that names none.
    const QString& Language() const { return language; }
    /// None while there are no profiles to choose from.
    const std::optional<QString>& SettingsName() const { return settingsName; }

    /// Both are BBCode.
    QString DescribeLanguage(int index) const;
    QString DescribeProfile(int index) const;

    ListButtonModel LanguageEntries;
    ListButtonModel ProfileEntries;

private:
    struct ProfileInfo
    {
        QString Language;
        QString LastChange;
    };

    static ProfileInfo ReadProfileInfo(const QString& path);
    void ListLanguages();
    void ListProfiles(const QStringList& profileFiles);

    std::vector<LanguageClass> languages;
    QString baseName;
    std::vector<ProfileInfo> profileInfos;

    QString language;
    std::optional<QString> settingsName;
};
