#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/texts/MainDataFile.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/platform/System.h"

void MainClass::LoadMultithreadSettings()
{
    const int processors = Platform::ProcessorCount();
    const MainDataFile::WorkerCounts counts = MainDataFile::ReadWorkerCounts(processors);
    Core->ThreadsVerifyDll = counts.VerifyDll;
    Core->ThreadsVerifyDat = counts.VerifyDat;
    Core->ThreadsPackages = counts.Packages;
    Core->ThreadsPacking = counts.Packing;
    Logging::Write(QString("MultithreadSettings:\r\n-ProcessorCount: %1\r\n-VerifyDLL: %2\r\n-VerifyDat: %3\r\n"
                           "-Packages: %4\r\n-Packing: %5")
                       .arg(processors)
                       .arg(counts.VerifyDll)
                       .arg(counts.VerifyDat)
                       .arg(counts.Packages)
                       .arg(counts.Packing));
}
