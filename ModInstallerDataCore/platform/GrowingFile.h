#pragma once

#include <QString>

#include <memory>

// The one kind of file that is changed in place: an archive's data. Whatever fails throws `IoError`.
namespace Platform
{
/// An existing file that is written only past the length it had when opened. Safe from any thread.
class GrowingFile
{
public:
    explicit GrowingFile(const QString& path);
    ~GrowingFile();
    Q_DISABLE_COPY_MOVE(GrowingFile)

    /// Sets the next `length` bytes at the end aside for the caller to write, and returns their offset.
    qint64 Reserve(qint64 length);

    /// Throws for bytes that were never reserved.
    void WriteAt(qint64 offset, QByteArrayView bytes);

    /// Everything written is on disk when this returns.
    void Flush();

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Shortens a file to `length`, durably.
void CutFile(const QString& path, qint64 length);

/// Throws unless this user may write the existing file, which stays as it is.
void RequireWritable(const QString& path);
} // namespace Platform
