#include "ModInstallerData/controller/async/Async.h"

#include <QCoreApplication>
#include <QCoro/QCoroTimer>
#include <QThreadPool>
#include <QTimer>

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

struct PoolAwaiter
{
    std::function<void()>* Work;
    std::exception_ptr* Failure;

    bool await_ready() const { return false; }
    void await_resume() const {}

    void await_suspend(std::coroutine_handle<> waiting) const
    {
        Pool().start([work = Work, failure = Failure, waiting] {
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
                    application, [waiting] { waiting.resume(); }, Qt::QueuedConnection);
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
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(duration);
    co_await timer;
}

QCoro::Task<> RunOnPool(std::function<void()> work)
{
    std::exception_ptr failure;
    PoolAwaiter awaiter{&work, &failure};
    co_await awaiter;
    if (failure)
        std::rethrow_exception(failure);
}
