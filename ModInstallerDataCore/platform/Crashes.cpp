#include "ModInstallerDataCore/platform/Crashes.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Posix.h"

#include <QDateTime>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

// From `Crash` on, only calls that are safe in a signal handler may be made.
namespace Platform
{
namespace
{
struct NativePlan
{
    QByteArray LogFile;
    QByteArray ReportFile;
    QByteArrayList Command;
    std::vector<char*> ArgumentVector;
    int SecondsAheadOfUtc = 0;
};

const NativePlan* nativePlan = nullptr;

using Pieces = std::initializer_list<std::string_view>;

void Write(int file, Pieces pieces)
{
    for (const std::string_view piece : pieces)
    {
        if (write(file, piece.data(), piece.size()) < 0)
            return;
    }
}

/// The beginning of a log entry: "12:34:56 -> ".
void WriteTimeOfDay(int file)
{
    const auto now = time(nullptr) + nativePlan->SecondsAheadOfUtc;
    const auto digit = [now](int unit, int base) { return static_cast<char>('0' + now % 86400 / unit % base); };
    const auto hour = now % 86400 / 3600;
    const std::array text{static_cast<char>('0' + hour / 10),
                          static_cast<char>('0' + hour % 10),
                          ':',
                          digit(600, 6),
                          digit(60, 10),
                          ':',
                          digit(10, 6),
                          digit(1, 10)};
    Write(file, {{text.data(), text.size()}, " -> "});
}

void WriteReport(int file, Pieces cause, std::span<void* const> stack)
{
    Write(file, cause);
    Write(file, {"\r\n"});
    backtrace_symbols_fd(stack.data(), static_cast<int>(stack.size()), file);
}

void StartCommand()
{
    // Unlike fork, _Fork takes none of the locks that the crashed thread may hold.
    if (nativePlan->Command.isEmpty() || _Fork() != 0)
        return;
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    setsid();
    close_range(STDERR_FILENO + 1, ~0U, 0);
    execv(nativePlan->ArgumentVector[0], nativePlan->ArgumentVector.data());
    _exit(1);
}

[[noreturn]] void Crash(Pieces cause)
{
    static std::atomic<pid_t> reporter = 0;
    if (pid_t first = 0; !reporter.compare_exchange_strong(first, gettid()))
    {
        // Another thread is about to end the process; or the report itself has crashed.
        while (first != gettid())
            pause();
        _exit(1);
    }

    std::array<void*, 64> frames{};
    const std::span stack(frames.data(), backtrace(frames.data(), frames.size()));
    constexpr int Flags = O_WRONLY | O_CREAT | O_CLOEXEC;
    const int log = open(nativePlan->LogFile.constData(), Flags | O_APPEND, 0666);
    WriteTimeOfDay(log);
    WriteReport(log, cause, stack);
    WriteReport(open(nativePlan->ReportFile.constData(), Flags | O_TRUNC, 0666), cause, stack);
    WriteReport(STDERR_FILENO, cause, stack);
    StartCommand();
    _exit(0);
}

void OnFatalSignal(int number)
{
    Crash({"Fatal signal SIG", sigabbrev_np(number), ": ", sigdescr_np(number)});
}

void OnTerminate()
{
    // Not a signal handler: it may still allocate. An exception's text may hold a file name, or anything else.
    const QByteArray exception = InOneLine(ExceptionText()).toUtf8();
    Crash({exception.isEmpty() ? "std::terminate was called without an exception." : exception.constData()});
}

void CatchFatalSignals()
{
    // A stack of its own lets the handler run after the main thread's has overflowed.
    static std::array<char, 128 * 1024> spareStack;
    const stack_t stack{.ss_sp = spareStack.data(), .ss_size = spareStack.size()};
    sigaltstack(&stack, nullptr);

    struct sigaction action = {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK;
    for (const int number : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
        sigaction(number, &action, nullptr);
}
} // namespace

void HandleCrashes(const CrashPlan& plan)
{
    auto* native = new NativePlan{.LogFile = Posix::Encoded(plan.LogFile),
                                  .ReportFile = Posix::Encoded(plan.ReportFile),
                                  .SecondsAheadOfUtc = QDateTime::currentDateTime().offsetFromUtc()};
    for (const QString& argument : plan.Command)
        native->Command.append(argument.toLocal8Bit());
    for (QByteArray& argument : native->Command)
        native->ArgumentVector.push_back(argument.data());
    native->ArgumentVector.push_back(nullptr);
    nativePlan = native;

    // The first call loads the unwinder, which must not happen in the handler.
    void* frame = nullptr;
    backtrace(&frame, 1);

    std::set_terminate(OnTerminate);
    CatchFatalSignals();
}
} // namespace Platform
