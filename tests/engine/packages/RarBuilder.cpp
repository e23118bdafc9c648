/*
 * Puts together RAR archives byte by byte. File and Link append finished entries to one buffer in
 * the order of the calls, and ToBytes sets the signature and main header before them and the end
 * header behind, without changing the builder. Rar4Bytes is independent of the class and has its
 * own block layout.
 */
#include "tests/engine/packages/RarBuilder.h"

#include "ModInstallerDataCore/formats/StreamHelpers.h"

#include <QCryptographicHash>

#include <openssl/evp.h>
#include <zlib.h>

namespace
{
const uchar* In(const QByteArray& bytes)
{
    return reinterpret_cast<const uchar*>(bytes.constData());
}

uchar* Out(QByteArray& bytes)
{
    return reinterpret_cast<uchar*>(bytes.data());
}

template <typename Integer>
QByteArray Fixed(Integer value)
{
    ByteWriter writer;
    writer.Value(value);
    return writer.Data;
}

QByteArray Numbers(std::initializer_list<qint64> numbers)
{
    ByteWriter writer;
    for (const qint64 number : numbers)
        writer.Count(number);
    return writer.Data;
}

QByteArray Sized(const QByteArray& bytes)
{
    return Numbers({bytes.size()}) + bytes;
}

QByteArray Crc(const QByteArray& bytes)
{
    return Fixed<quint32>(crc32(0, In(bytes), bytes.size()));
}

// The checksum also covers the size in front of the fields, but the size doesn't count itself.
QByteArray Header(const QByteArray& fields)
{
    return Crc(Sized(fields)) + Sized(fields);
}

QByteArray Entry(const QString& name, int mode, const QByteArray& content, const QByteArray& stored,
                 const QByteArray& extra)
{
    constexpr int fileHeader = 2, hasExtra = 1, hasData = 2, hasCrc = 4, uncompressed = 0, unixHost = 1;
    // The size of the extra area may only be present if its flag is set; otherwise a reader would
    // take it for the next field.
    const QByteArray start =
        extra.isEmpty() ? Numbers({fileHeader, hasData}) : Numbers({fileHeader, hasExtra | hasData, extra.size()});
    // The size of the data is that of the stored bytes, while the other size and the checksum
    // belong to the plain content: 5 encrypted bytes are stated as 16 stored and 5 unpacked.
    return Header(start + Numbers({stored.size(), hasCrc, content.size(), mode}) + Crc(content) +
                  Numbers({uncompressed, unixHost}) + Sized(name.toUtf8()) + extra) +
           stored;
}

// The number of rounds is stored as a power of two, here 16. Salt and vector are fixed, so equal
// input gives equal archives.
constexpr int RoundsLog2 = 4;
const QByteArray Salt(16, 's');
const QByteArray Iv(16, 'v');

// No further rounds give the key of the contents; 32 more give the value from which the password
// check is made.
QByteArray Key(const QByteArray& password, int furtherRounds)
{
    QByteArray key(32, 0);
    PKCS5_PBKDF2_HMAC(password.constData(), password.size(), In(Salt), Salt.size(), (1 << RoundsLog2) + furtherRounds,
                      EVP_sha256(), key.size(), Out(key));
    return key;
}

QByteArray EncryptionRecord(const QByteArray& password)
{
    QByteArray check(8, 0);
    const QByteArray source = Key(password, 32);
    // Folds 32 bytes into 8: bytes 0, 8, 16 and 24 all go into the first.
    for (qsizetype index = 0; index < source.size(); ++index)
        check[index % 8] = char(check[index % 8] ^ source[index]);
    constexpr int encryption = 1, aes256 = 0, hasCheck = 1;
    // The start of the check's hash follows it, so that a reader can tell a damaged check from a
    // wrong password.
    return Sized(Numbers({encryption, aes256, hasCheck, RoundsLog2}) + Salt + Iv + check +
                 QCryptographicHash::hash(check, QCryptographicHash::Sha256).first(4));
}

QByteArray Encrypted(QByteArray bytes, const QByteArray& password)
{
    // Fills up to whole blocks of 16 with zeros: 5 bytes get 11 more, 16 get none. The cipher is
    // never finalized, so it adds no padding of its own and the output is as long as the input.
    bytes.append(-bytes.size() & 15, 0);
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, In(Key(password, 0)), In(Iv));
    QByteArray encrypted(bytes.size(), 0);
    int written = 0;
    EVP_EncryptUpdate(cipher.get(), Out(encrypted), &written, In(bytes), bytes.size());
    return encrypted;
}
} // namespace

RarBuilder& RarBuilder::File(const QString& name, const QByteArray& bytes)
{
    entries += password.isEmpty() ? Entry(name, 0100644, bytes, bytes, {})
                                  : Entry(name, 0100644, bytes, Encrypted(bytes, password), EncryptionRecord(password));
    return *this;
}

RarBuilder& RarBuilder::Link(const QString& name, const QString& target)
{
    constexpr int redirection = 5, symbolicLink = 1;
    // The target is in the extra area, so the entry itself has no data.
    entries += Entry(name, 0120777, {}, {}, Sized(Numbers({redirection, symbolicLink, 0}) + Sized(target.toUtf8())));
    return *this;
}

QByteArray RarBuilder::ToBytes() const
{
    constexpr int mainHeader = 1, endHeader = 5;
    return QByteArray("Rar!\x1A\x07\x01\x00", 8) + Header(Numbers({mainHeader, 0, 0})) + entries +
           Header(Numbers({endHeader, 0, 0}));
}

QByteArray Rar4Bytes(const QByteArray& name, const QByteArray& bytes, bool markedEncrypted)
{
    const auto block = [](char type, quint16 flags, const QByteArray& fields) {
        // The 7 bytes are the checksum, type, flags and size, with 2, 1, 2 and 2 bytes.
        const QByteArray header = type + Fixed(flags) + Fixed<quint16>(7 + fields.size()) + fields;
        return Crc(header).first(2) + header;
    };
    const QByteArray size = Fixed<quint32>(bytes.size());
    const QByteArray file = size + size + '\x03' /* Unix */ + Crc(bytes) + Fixed<quint32>(0x50210000) /* the date */ +
                            "\x14\x30" /* version 2, stored */ + Fixed<quint16>(name.size()) + Fixed<quint32>(0100644) +
                            name;
    // 0x8000 says that data follows the header and 0x0004 that it is encrypted. The content is
    // stored plain in both cases.
    return QByteArray("Rar!\x1A\x07\x00", 7) + block('s', 0, QByteArray(6, 0)) +
           block('t', markedEncrypted ? 0x8004 : 0x8000, file) + bytes + block('{', 0x4000, {});
}
