#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace Platform
{
/// A named lock that one process of this user holds. The kernel drops it when that process dies.
class InstanceLock
{
public:
    /// Null when another process holds the lock. Throws `IoError`.
    static std::unique_ptr<InstanceLock> TryAcquire(const QString& name);

    /// Asks the process that holds the lock to come to the front.
    static void AskHolderToShow(const QString& name);

    ~InstanceLock();

    /// `handler` runs on this thread's event loop whenever another process calls `AskHolderToShow`.
    void OnShowRequested(std::function<void()> handler);

private:
    struct State;
    explicit InstanceLock(std::unique_ptr<State> state);
    std::unique_ptr<State> state;
};
} // namespace Platform
