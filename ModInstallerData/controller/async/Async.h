#pragma once

#include <QCoro/QCoroTask>

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

// A coroutine outlives the statement that started it: take its parameters by value, and never write one as a lambda
// with captures. GCC 12 also mishandles temporaries with destructors in some co_await expressions (braced lists,
// lambdas that capture by value), so give such an argument a name first. And it breaks the frame of a coroutine that
// has co_await in a condition but no variable in its outermost block, so give the answer a name too.

/// Lets a task run that nobody awaits. An exception that escapes from it takes the crash path instead of vanishing.
void StartHandler(QCoro::Task<> task);

/// Resumes on this thread's event loop after `duration`.
QCoro::Task<> Delay(std::chrono::milliseconds duration);

/// Runs `work` on a pool thread and resumes on the UI thread, where an exception of the work is rethrown as it was.
QCoro::Task<> RunOnPool(std::function<void()> work);

/// For an owner of tasks that ends before the process does: waits for the work on the pool, then sees to it that
/// whatever waits for a `Delay` or for such work never resumes.
void AbandonTasks();

/// True while `AbandonTasks` waits. Work that loops or sleeps for long should look, and stop.
bool AreTasksAbandoned();

/// `RunOnPool` for work of any result.
template <typename Work>
QCoro::Task<std::invoke_result_t<Work&>> RunInBackground(Work work)
{
    using Result = std::invoke_result_t<Work&>;
    if constexpr (std::is_void_v<Result>)
    {
        co_await RunOnPool(std::ref(work));
    }
    else
    {
        std::optional<Result> result;
        auto keepResult = [&] { result.emplace(work()); };
        co_await RunOnPool(std::ref(keepResult));
        co_return std::move(*result);
    }
}
