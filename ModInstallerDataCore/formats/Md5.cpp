/*
 * Computes MD5 digests through OpenSSL's EVP interface. The Of overloads and OfFile all run one
 * Digest through construction, Add and Finish, and a failing OpenSSL call surfaces as an Error.
 */
#include "ModInstallerDataCore/formats/Md5.h"

#include "ModInstallerDataCore/formats/StreamHelpers.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"

#include <openssl/evp.h>

namespace Md5
{
namespace
{
void Require(bool succeeded)
{
    if (!succeeded)
        throw Error("MD5 is not available");
}
} // namespace

// The context is tested before it is initialised, because its allocation can give null.
Digest::Digest() : context(EVP_MD_CTX_new(), &EVP_MD_CTX_free)
{
    Require(context && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) == 1);
}

void Digest::Add(QByteArrayView bytes)
{
    Require(EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) == 1);
}

// Finalising ends the calculation, so call this once and add nothing afterwards.
QByteArray Digest::Finish()
{
    QByteArray digest(Size, Qt::Uninitialized);
    Require(EVP_DigestFinal_ex(context.get(), reinterpret_cast<unsigned char*>(digest.data()), nullptr) == 1);
    return digest;
}

QByteArray Of(QByteArrayView bytes)
{
    Digest digest;
    digest.Add(bytes);
    return digest.Finish();
}

QByteArray Of(QIODevice& stream, qint64 length)
{
    Digest digest;
    IO::StreamHelpers::ReadBlocks(stream, length, [&](QByteArrayView block) { digest.Add(block); });
    return digest.Finish();
}

QByteArray OfFile(const Platform::FilePath& path)
{
    const auto file = Platform::OpenForReading(path);
    // The size is taken once at the start; a file that shrinks during the read throws instead of
    // giving a digest of less.
    return Of(*file, file->size());
}

QString Text(const QByteArray& digest)
{
    return QString::fromLatin1(digest.toHex());
}
} // namespace Md5
