#include "ModInstallerData/controller/async/Async.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <list>

namespace
{
/// Never destroyed: a pool's destructor waits for its work, and the program must be able to end without that.
QThreadPool& Pool()
{
    static QThreadPool* const pool = [] {
        // The work mostly waits (for the disk, the network, its own workers), so cores are not the limit.
        constexpr int MostThreads = 32;
        auto* created = new QThreadPool;
        created->setMaxThreadCount(MostThreads);
        return created;
    }();
    return *pool;
}

std::atomic<bool> abandoning = false;

/// A suspended coroutine, to be resumed on the UI thread unless it has been abandoned by then.
class Suspension
{
public:
    explicit Suspension(std::coroutine_handle<> handle) : entry(Entries().insert(Entries().end(), {handle})) {}

    void Resume() const
    {
        if (entry->Abandoned)
            return;
        const auto handle = entry->Handle;
        Entries().erase(entry);
        handle.resume();
    }

    static void AbandonAll()
    {
        for (Entry& entry : Entries())
            entry.Abandoned = true;
    }

private:
    struct Entry
    {
        std::coroutine_handle<> Handle;
        bool Abandoned = false;
    };

    /// An abandoned coroutine stays here for good: destroying it would run destructors that reach for its dead owner.
    static std::list<Entry>& Entries()
    {
        static auto* const entries = new std::list<Entry>;
        return *entries;
    }

    std::list<Entry>::iterator entry;
};

struct DelayAwaiter : std::suspend_always
{
    std::chrono::milliseconds Duration;

    void await_suspend(std::coroutine_handle<> handle) const
    {
        QTimer::singleShot(Duration, Qt::PreciseTimer, QCoreApplication::instance(),
                           [waiting = Suspension(handle)] { waiting.Resume(); });
    }
};

struct PoolAwaiter : std::suspend_always
{
    std::function<void()>* Work;
    std::exception_ptr* Failure;

    void await_suspend(std::coroutine_handle<> handle) const
    {
        Pool().start([work = Work, failure = Failure, waiting = Suspension(handle)] {
            try
            {
                (*work)();
            }
            catch (...)
            {
                *failure = std::current_exception();
            }
            if (auto* application = QCoreApplication::instance())
                QMetaObject::invokeMethod(
                    application, [waiting] { waiting.Resume(); }, Qt::QueuedConnection);
        });
    }
};

QCoro::Task<> TerminateOnException(QCoro::Task<> task)
{
    try
    {
        co_await task;
    }
    catch (...)
    {
        // The terminate handler is the crash path, and it sees the exception that is being handled.
        std::terminate();
    }
}
} // namespace

void StartHandler(QCoro::Task<> task)
{
    TerminateOnException(std::move(task));
}

QCoro::Task<> Delay(std::chrono::milliseconds duration)
{
    co_await DelayAwaiter{{}, duration};
}

QCoro::Task<> RunOnPool(std::function<void()> work)
{
    std::exception_ptr failure;
    PoolAwaiter awaiter{{}, &work, &failure};
    co_await awaiter;
    if (failure)
        std::rethrow_exception(failure);
}

void AbandonTasks()
{
    abandoning = true;
    Pool().waitForDone();
    abandoning = false;
    Suspension::AbandonAll();
}

bool AreTasksAbandoned()
{
    return abandoning;
}
