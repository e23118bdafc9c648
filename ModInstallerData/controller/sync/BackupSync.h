#pragma once

#include "ModInstallerData/controller/network/FtpClient.h"

/// Mirrors the savegame archives and settings files between the program folder and the user's FTP server. Only files
/// whose MD5 differs travel, and neither side replaces or deletes a file before every transfer has succeeded.
/// Both operations block, and throw on any failure.
namespace BackupSync
{
void Upload(const FtpAccount& account);

/// False when the server holds no backup.
bool Download(const FtpAccount& account);
} // namespace BackupSync
