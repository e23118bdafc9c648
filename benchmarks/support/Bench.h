#pragma once

#include <QStringList>

#include <benchmark/benchmark.h>

#include <functional>
#include <limits>

/// Defines a benchmark, whose loop over `state` runs `rounds` times. It adds its rows to the table with `Bench::Ratio`
/// and `Bench::AtMost`. Work and reference take turns in the loop, so that a busy machine slows both alike:
///
///     KORVATH_BENCHMARK(Hashing, 3)
///     {
///         Bench::Timing ours, theirs;
///         for ([[maybe_unused]] auto round : state)
///         {
///             ours.Measure([&] { Md5::OfFile(path); });
///             theirs.Measure([&] { Bench::RunProgram("md5sum", {path}); });
///         }
///         Bench::Ratio("hash a file", ours, 1.1, "md5sum", theirs);
///     }
#define KORVATH_BENCHMARK(name, rounds)                                                                                \
    static void name##Benchmark(benchmark::State& state);                                                              \
    [[maybe_unused]] static const bool name##IsRegistered = Bench::Register(#name, rounds, name##Benchmark);           \
    static void name##Benchmark([[maybe_unused]] benchmark::State& state)

namespace Bench
{
/// The best wall-clock time of several runs, which is the one least disturbed by other processes.
class Timing
{
public:
    void Measure(const std::function<void()>& work);
    /// For a time taken in another way.
    void Add(double seconds);

    double Seconds() const { return best; }

private:
    double best = std::numeric_limits<double>::infinity();
};

/// A row that is met when `measured` takes at most `factor` times as long as `reference`.
void Ratio(const QString& work, const Timing& measured, double factor, const QString& referenceName,
           const Timing& reference);

/// A row that is met when `measured` is at most `limit`. `unit` is "MiB", "ms", "frames" and so on.
void AtMost(const QString& work, double measured, double limit, const QString& unit);

/// Fails the benchmark when the work did not do what it was timed for. So does any other exception.
void Require(bool condition, const QString& expectation);

/// Runs a program to its end with its output discarded. Throws unless it succeeds.
void RunProgram(const QString& program, const QStringList& arguments = {});

double ResidentMiB();
/// How far the resident memory of this process rises during `work`, at its peak.
double ExtraMiB(const std::function<void()>& work);

bool Register(const char* name, int rounds, void (*body)(benchmark::State&));

/// Runs the benchmarks that the command line picks and prints their rows. Returns 0 when every figure is met.
int Main(int argc, char** argv);
} // namespace Bench
