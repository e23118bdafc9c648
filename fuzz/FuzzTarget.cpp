/*
 * Runs one chosen reader on the inputs that libFuzzer makes. The first entry point runs once,
 * before the inputs, and either leaves a non-null reader or ends the process with code 2, so the
 * second uses the pointer unchecked.
 */
#include "fuzz/Readers.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

// libFuzzer's entry points. KORVATH_FUZZ_READER names the reader that the bytes go to.
namespace
{
const FuzzReader* reader = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const char* name = std::getenv("KORVATH_FUZZ_READER");
    reader = name ? FindFuzzReader(name) : nullptr;
    if (!reader)
    {
        std::fputs("KORVATH_FUZZ_READER names none of these readers:", stderr);
        for (const FuzzReader& each : FuzzReaders())
            std::fprintf(stderr, " %s", each.Name);
        std::fputs("\n", stderr);
        std::exit(2);
    }
    // Qt picks its platform while the application is constructed, so this comes first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    PrepareFuzzReaders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    RunFuzzReader(*reader, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
