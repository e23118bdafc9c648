#pragma once

#include <QString>

#include <memory>

namespace Platform
{
namespace Posix
{
class Descriptor;
}

/// Makes processes and threads that change the same folder's files take turns. It leaves no file behind, and the
/// kernel drops it when its holder dies.
class FolderLock
{
public:
    /// Waits for the present holder. Throws `IoError`.
    explicit FolderLock(const QString& folder);
    ~FolderLock();
    Q_DISABLE_COPY_MOVE(FolderLock)

private:
    std::unique_ptr<Posix::Descriptor> descriptor;
};
} // namespace Platform
