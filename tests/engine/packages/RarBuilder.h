#pragma once

#include <QString>

/// Writes RAR 5 archives of stored entries, as no free program does.
class RarBuilder
{
public:
    /// With a password, the contents of the files are encrypted.
    explicit RarBuilder(QByteArray password = {}) : password(std::move(password)) {}

    RarBuilder& File(const QString& name, const QByteArray& bytes);
    RarBuilder& Link(const QString& name, const QString& target);

    QByteArray ToBytes() const;

private:
    QByteArray password;
    QByteArray entries;
};

/// An archive of the older RAR format with one stored entry, which may claim to be encrypted.
QByteArray Rar4Bytes(const QByteArray& name, const QByteArray& bytes, bool markedEncrypted);
