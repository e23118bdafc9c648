#pragma once

#include "ModInstallerData/controller/network/FtpClient.h"

/// "Backup.xml" in the program folder: the account of the sync, encrypted with the installation's passphrase.
namespace StoredAccount
{
bool Exists();
FtpAccount Load();
/// Only this user may read the file.
void Save(const FtpAccount& account);
} // namespace StoredAccount
