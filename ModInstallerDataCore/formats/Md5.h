#pragma once

#include "ModInstallerDataCore/platform/Paths.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;
struct evp_md_ctx_st;

/// Digests are 16 bytes.
namespace Md5
{
constexpr qsizetype Size = 16;

/// The digest of bytes that come in parts.
class Digest
{
public:
    Digest();
    void Add(QByteArrayView bytes);
    QByteArray Finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context;
};

QByteArray Of(QByteArrayView bytes);

/// Of the next `length` bytes; throws when the stream has fewer.
QByteArray Of(QIODevice& stream, qint64 length);

QByteArray OfFile(const Platform::FilePath& path);

/// Lower-case hexadecimal.
QString Text(const QByteArray& digest);
} // namespace Md5
