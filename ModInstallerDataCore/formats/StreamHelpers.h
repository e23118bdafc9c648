#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <functional>

class QIODevice;

// The primitives of the binary files: little-endian integers, zero-terminated UTF-8, LEB128 counts.
namespace IO::StreamHelpers
{
/// Exactly `length` bytes. Throws `FormatError` at the end of the stream, without having allocated for the claim.
QByteArray ReadBytes(QIODevice& stream, qint64 length);

/// Hands the next `length` bytes to `consume`, a block of at most 1 MiB at a time.
void ReadBlocks(QIODevice& stream, qint64 length, const std::function<void(QByteArrayView)>& consume);

/// A UTF-8 string up to its zero byte, which is consumed, or to the end of the stream.
QString ReadStringInternalDynamic(QIODevice& stream);

template <typename Integer>
Integer ReadValue(QIODevice& stream)
{
    return qFromLittleEndian<Integer>(ReadBytes(stream, sizeof(Integer)).constData());
}
} // namespace IO::StreamHelpers

/// Reads from bytes in memory, which must outlive it. Reading past their end throws `FormatError`.
class ByteReader
{
public:
    explicit ByteReader(QByteArrayView bytes) : bytes(bytes) {}

    qsizetype Position() const { return position; }
    qsizetype Remaining() const { return bytes.size() - position; }

    QByteArrayView Bytes(quint64 length);
    QString String();
    quint64 Count();

    template <typename Integer>
    Integer Value()
    {
        return qFromLittleEndian<Integer>(Bytes(sizeof(Integer)).data());
    }

    /// `count`, after making sure that so many items of at least `itemSize` bytes can still follow.
    qsizetype CheckedCount(quint64 count, qsizetype itemSize) const;

private:
    QByteArrayView bytes;
    qsizetype position = 0;
};

class ByteWriter
{
public:
    void Bytes(QByteArrayView bytes) { Data.append(bytes); }
    void String(const QString& text);
    void Count(quint64 count);

    template <typename Integer>
    void Value(Integer value)
    {
        const Integer stored = qToLittleEndian(value);
        Data.append(reinterpret_cast<const char*>(&stored), sizeof stored);
    }

    QByteArray Data;
};
