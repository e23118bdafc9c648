/*
 * Encrypts single values under a key derived from a passphrase and a new random salt, and decrypts
 * them again. `Encrypt` puts the salt before the ciphertext, and `Decrypt` cuts it off again to
 * derive the same key and vector. The salt's size, the iterations and the derivation are thus part
 * of the stored format: changing one makes existing values unreadable.
 */
#include "ModInstallerData/controller/sync/SyncCipher.h"

#include "ModInstallerDataCore/formats/StringExtensions.h"
#include "ModInstallerDataCore/platform/Error.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace
{
constexpr int SaltSize = 32;
constexpr int Iterations = 100;

// The numbers that `EVP_CipherInit_ex` takes for its direction.
enum Direction
{
    Decrypting = 0,
    Encrypting = 1
};

const unsigned char* In(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* Out(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

QByteArray Sha1(const QByteArray& bytes)
{
    QByteArray digest(SHA_DIGEST_LENGTH, '\0');
    SHA1(In(bytes), static_cast<size_t>(bytes.size()), Out(digest));
    return digest;
}

// Has to hold 32 and 16 bytes: OpenSSL gets bare pointers and reads as much as AES-256-CBC needs.
struct KeyAndVector
{
    QByteArray Key;
    QByteArray Vector;
};

/// The extended PBKDF1 that stored files were written with.
KeyAndVector Derive(const QByteArray& passphrase, const QByteArray& salt)
{
    if (passphrase.isEmpty())
        throw Error("This installation has no passphrase for the sync.");

    // The last iteration is the one that makes a block.
    QByteArray base = passphrase + salt;
    // Counts from 1 and so hashes 99 times; the hundredth hash is made once for each block below.
    for (int done = 1; done < Iterations; ++done)
        base = Sha1(base);
    // Each block has 20 bytes. The key takes 20 + 12 = 32 of them, the vector bytes 8 to 15 of the
    // first block and the first 8 of the third, 16 together.
    const QByteArray blocks[] = {Sha1(base), Sha1("1" + base), Sha1("2" + base)};

    // The vector should begin where the key ends. That it repeats bytes of the key is part of the stored format.
    return {blocks[0] + blocks[1].first(12), blocks[0].sliced(8, 8) + blocks[2].first(8)};
}

QByteArray Aes(Direction direction, const KeyAndVector& secret, const QByteArray& input)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding makes the ciphertext longer than the input, by 1 to 16 bytes: 5 bytes become 16, and
    // 16 become 32.
    QByteArray output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int length = 0;
    int lastLength = 0;
    // Each call runs only if those before it succeeded. The final one checks the padding when
    // decrypting, which is where a wrong passphrase normally shows.
    if (!cipher ||
        !EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, In(secret.Key), In(secret.Vector), direction) ||
        !EVP_CipherUpdate(cipher.get(), Out(output), &length, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), Out(output) + length, &lastLength))
        throw FormatError("A value of the sync's account does not fit this installation's passphrase.");
    return output.first(length + lastLength);
}
} // namespace

QString SyncCipher::Encrypt(const QString& value, const QByteArray& passphrase)
{
    QByteArray salt(SaltSize, '\0');
    if (RAND_bytes(Out(salt), SaltSize) != 1)
        throw Error("The system gives no random bytes.");
    const QByteArray stored = salt + Aes(Encrypting, Derive(passphrase, salt), value.toUtf8());
    return StringExtensions::ByteArrayToHexViaLookup32(stored);
}

QString SyncCipher::Decrypt(const QString& stored, const QByteArray& passphrase)
{
    const QByteArray bytes = StringExtensions::StringToByteArray(stored);
    // A text shorter than the salt leaves no ciphertext, which the final step of `Aes` refuses
    // with a `FormatError`.
    return QString::fromUtf8(Aes(Decrypting, Derive(passphrase, bytes.left(SaltSize)), bytes.mid(SaltSize)));
}
