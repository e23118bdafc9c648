/*
 * Keeps an FTP login as separately encrypted elements of one XML file. `Load` and `Save` both walk
 * `Fields`, so they agree on which element belongs to which member, and both take the passphrase
 * from the installation's settings, so a file needs the passphrase it was written with.
 */
#include "ModInstallerData/controller/sync/StoredAccount.h"

#include "ModInstallerData/controller/sync/SyncCipher.h"
#include "ModInstallerDataCore/formats/InstallationSettings.h"
#include "ModInstallerDataCore/formats/MIXDocument.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

namespace
{
// Renaming an element here makes stored files unreadable, as `Load` requires each by name.
constexpr std::pair<const char*, QString FtpAccount::*> Fields[] = {
    {"FTPHost", &FtpAccount::Host}, {"FTPUser", &FtpAccount::User}, {"FTPPass", &FtpAccount::Password}};

QString Path()
{
    return ModInstallerDataCore::Helpers::BaseDir() + "Backup.xml";
}
} // namespace

bool StoredAccount::Exists()
{
    return Platform::FileExists(Path());
}

FtpAccount StoredAccount::Load()
{
    const QByteArray passphrase = InstallationSettings::Load().SyncPassphrase;
    const MIXDocument document = MIXDocument::Load(Path());
    const MIXElement& root = document.RequiredRoot("Backup");
    FtpAccount account;
    for (const auto& [element, field] : Fields)
        account.*field = SyncCipher::Decrypt(root.RequiredElement(element).Value, passphrase);
    return account;
}

void StoredAccount::Save(const FtpAccount& account)
{
    const QByteArray passphrase = InstallationSettings::Load().SyncPassphrase;
    MIXDocument document(MIXDeclaration{}, MIXElement("Backup"));
    for (const auto& [element, field] : Fields)
        document.Root.Add(element, SyncCipher::Encrypt(account.*field, passphrase));
    // Comes after all values are encrypted, so a failure there leaves the stored login in place.
    Platform::ReplaceFile(Path(), document.ToBytes(), Platform::Access::OwnerOnly);
}
