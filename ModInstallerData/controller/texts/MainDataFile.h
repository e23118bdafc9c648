#pragma once

#include "ModInstallerDataCore/formats/MIXElement.h"

#include <memory>
#include <optional>

class ZipReader;

/// "bin\ModInstaller.bin": a ZIP archive with config.xml and the language files, built from the folder data/.
namespace MainDataFile
{
/// A damaged file throws. A missing file ends the process, as nothing can be shown without it.
std::unique_ptr<ZipReader> Open();

/// A section of config.xml, read anew; none when the document or the section is missing.
std::optional<MIXElement> GetConfig(const QString& section);

/// Throws `FormatError` instead of giving none.
MIXElement RequiredConfig(const QString& section);

/// The element's own text or, when it has none, the language text whose id stands in `idAttribute`.
/// Throws `FormatError` when it has neither.
QString TextOf(const MIXElement& element, const QString& idAttribute);

struct WorkerCounts
{
    int VerifyDll = 1;
    int VerifyDat = 1;
    int Packages = 1;
    int Packing = 1;
};

/// The factors of the section "Multithreads" applied to the processor count. Throws for a faulty section.
WorkerCounts ReadWorkerCounts(int processorCount);
} // namespace MainDataFile
