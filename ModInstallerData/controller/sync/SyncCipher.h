#pragma once

#include <QByteArray>
#include <QString>

/// The encryption of the values in "Backup.xml": hexadecimal text of a random salt and the AES-256-CBC ciphertext.
namespace SyncCipher
{
QString Encrypt(const QString& value, const QByteArray& passphrase);

/// Throws `FormatError` for a text that was not written with this passphrase.
QString Decrypt(const QString& stored, const QByteArray& passphrase);
} // namespace SyncCipher
