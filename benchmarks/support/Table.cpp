#include "benchmarks/support/Bench.h"

#include "ModInstallerDataCore/platform/Error.h"

#include <cstdio>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace Bench
{
namespace
{
FILE* table = stdout;
bool allMet = true;

/// The log echoes every entry to the standard output, which is for the table alone here.
void SilenceTheLog()
{
    table = ::fdopen(::dup(STDOUT_FILENO), "w");
    ::dup2(::open("/dev/null", O_WRONLY | O_CLOEXEC), STDOUT_FILENO);
}

void PrintLine(const QString& work, const QString& measured, const QString& reference, const QString& ratio,
               const QString& limit, const QString& verdict)
{
    std::fprintf(table, "| %-56s | %11s | %-40s | %7s | %11s | %-6s |\n", qPrintable(work), qPrintable(measured),
                 qPrintable(reference), qPrintable(ratio), qPrintable(limit), qPrintable(verdict));
    std::fflush(table);
}

void PrintHeading()
{
    const auto rule = [](int width) { return QString(width, '-'); };
    PrintLine("work", "measured", "reference, in the same run", "ratio", "at most", "figure");
    PrintLine(rule(56), rule(11), rule(40), rule(7), rule(11), rule(6));
}

QString Verdict(bool met)
{
    allMet = allMet && met;
    return met ? "met" : "MISSED";
}

QString Duration(const Timing& timing)
{
    const double seconds = timing.Seconds();
    return seconds < 1 ? QString::number(seconds * 1000, 'f', 2) + " ms" : QString::number(seconds, 'f', 2) + " s";
}

/// The rows take the place of the library's own report.
class NoReport : public benchmark::BenchmarkReporter
{
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>&) override {}
};
} // namespace

void Ratio(const QString& work, const Timing& measured, double factor, const QString& referenceName,
           const Timing& reference)
{
    const double ratio = measured.Seconds() / reference.Seconds();
    PrintLine(work, Duration(measured), referenceName + ": " + Duration(reference),
              QString::number(ratio, 'f', 2) + " x", QString::number(factor) + " x", Verdict(ratio <= factor));
}

void AtMost(const QString& work, double measured, double limit, const QString& unit)
{
    const auto amount = [&](double value) { return QString::number(value, 'g', 4) + ' ' + unit; };
    PrintLine(work, amount(measured), {}, {}, amount(limit), Verdict(measured <= limit));
}

bool Register(const char* name, int rounds, void (*body)(benchmark::State&))
{
    const auto guarded = [name, body](benchmark::State& state) {
        try
        {
            body(state);
            // A benchmark that only counts has no use for the loop, but the library insists on it.
            if (state.iterations() == 0)
                for ([[maybe_unused]] auto round : state)
                    continue;
        }
        catch (const std::exception&)
        {
            PrintLine(name, "failed", ExceptionText(), {}, {}, Verdict(false));
            state.SkipWithError("failed");
        }
    };
    return benchmark::RegisterBenchmark(name, guarded)->Iterations(rounds) != nullptr;
}

int Main(int argc, char** argv)
{
    SilenceTheLog();
    benchmark::Initialize(&argc, argv);
    if (argc > 1 && QByteArrayView(argv[1]) == "--heading")
        PrintHeading();

    // That a filter picks nothing in this program is no news: it may be meant for another.
    std::ostringstream complaints;
    NoReport report;
    report.SetErrorStream(&complaints);
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    return allMet ? 0 : 1;
}
} // namespace Bench
