/*
 * Shares the indexes below `count` among threads through an atomic counter, the calling thread
 * included, and returns when all have stopped. After a failure no new item starts, but running
 * ones finish.
 */
#include "ModInstallerDataCore/platform/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace Platform
{
void ParallelFor(qsizetype count, int workers, const std::function<void(qsizetype)>& work)
{
    std::atomic<qsizetype> next = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr firstFailure;

    const auto takeItems = [&] {
        try
        {
            for (qsizetype item = next++; item < count && !failed; item = next++)
                work(item);
        }
        catch (...)
        {
            // Only one thread gets false here, so only one writes `firstFailure`.
            if (!failed.exchange(true))
                firstFailure = std::current_exception();
        }
    };

    {
        // Leaving this block joins the threads, before `firstFailure` is read.
        std::vector<std::jthread> others;
        for (qsizetype started = 1; started < std::min<qsizetype>(workers, count); ++started)
            others.emplace_back(takeItems);
        takeItems();
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}
} // namespace Platform
