#pragma once

#include <QByteArray>

#include <vector>

/// An entry of a ZIP archive that is put together by hand, so that it may state another size than it holds.
struct HandMadeEntry
{
    QByteArray Name;
    /// As they lie in the archive.
    QByteArray Bytes;
    quint32 Crc = 0;
    /// 0 stored, 8 deflated.
    quint16 Method = 0;
    /// What the archive states; the Zip64 form from 4 GiB on.
    qint64 Size = 0;
};

HandMadeEntry StoredEntry(const QByteArray& name, const QByteArray& bytes);

/// `size` zero bytes, a multiple of 64 MiB. They are deflated in pieces that start afresh, which are all the same, so
/// this takes a moment and little room: a GiB takes one MiB.
HandMadeEntry DeflatedZeros(const QByteArray& name, qint64 size);

/// `count` empty entries, named by their numbers.
std::vector<HandMadeEntry> EmptyEntries(qsizetype count);

/// Where an archive of 65,535 entries or more states their number.
enum class Zip64Records
{
    /// In the Zip64 records after the directory, as archivers write them.
    AfterDirectory,
    /// In a Zip64 record before the directory, which its locator after the directory points to.
    BeforeDirectory,
    /// Nowhere but in the classic end record, modulo 65,536, as Info-ZIP once wrote them.
    None,
};

QByteArray HandMadeZip(const std::vector<HandMadeEntry>& entries, Zip64Records records = Zip64Records::AfterDirectory);
