/*
 * Turns the worker factors of the main data file into the thread counts that Core holds, and logs
 * them.
 */
#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/texts/MainDataFile.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/platform/System.h"

void MainClass::LoadMultithreadSettings()
{
    const int processors = Platform::ProcessorCount();
    // Computes all four counts before Core is touched. A fault in any factor throws here and
    // leaves the previous counts in place, rather than a mixture of old and new.
    const MainDataFile::WorkerCounts counts = MainDataFile::ReadWorkerCounts(processors);
    Core->ThreadsVerifyDll = counts.VerifyDll;
    Core->ThreadsVerifyDat = counts.VerifyDat;
    Core->ThreadsPackages = counts.Packages;
    Core->ThreadsPacking = counts.Packing;
    Logging::WriteLines({"MultithreadSettings:", QString("-ProcessorCount: %1").arg(processors),
                         QString("-VerifyDLL: %1").arg(counts.VerifyDll),
                         QString("-VerifyDat: %1").arg(counts.VerifyDat), QString("-Packages: %1").arg(counts.Packages),
                         QString("-Packing: %1").arg(counts.Packing)});
}
