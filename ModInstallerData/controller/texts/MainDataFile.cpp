/*
 * Opens the main data file and hands out sections of its config.xml, along with the texts and
 * worker counts derived from them. Each request goes through GetConfig, which opens and parses the
 * archive again, so nothing is cached between calls. TextOf falls back on the loaded language
 * texts, so a language has to be loaded before it can give more than "Error!" for an id.
 */
#include "ModInstallerData/controller/texts/MainDataFile.h"

#include "ModInstallerData/controller/texts/Languages.h"
#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/formats/MIXDocument.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/formats/StringExtensions.h"
#include "ModInstallerDataCore/formats/ZipReader.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Processes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
int WorkerCount(const MIXElement& section, const QString& name, int processorCount)
{
    std::vector<MIXElement*> factors = section.Elements("Multithread");
    std::erase_if(factors, [&](const MIXElement* factor) { return factor->RequiredAttribute("name") != name; });
    if (factors.size() != 1)
        throw FormatError("config.xml needs exactly one worker factor named " + name);

    bool isNumber = false;
    // A comma only ever separates thousands.
    const double factor = QString(factors.front()->Value).remove(',').toDouble(&isNumber);
    if (!isNumber || !std::isfinite(factor))
        throw FormatError("The worker factor " + name + " is not a number");
    // The fraction is cut off: a factor of 0.75 on 6 processors gives 4.5, hence 4 workers. Zero
    // and negative products become 1. Clamping comes before the cast, as converting a double
    // beyond the range of int is undefined.
    return static_cast<int>(std::clamp<double>(factor * processorCount, 1, std::numeric_limits<int>::max()));
}
} // namespace

namespace MainDataFile
{
std::unique_ptr<ZipReader> Open()
{
    const QString path = ModInstallerDataCore::Helpers::MainDataFilePath();
    if (!Platform::FileExists(path))
    {
        Logging::Write("Main data file doesn't exist!");
        Platform::ExitProcess(0);
    }
    return std::make_unique<ZipReader>(path);
}

std::optional<MIXElement> GetConfig(const QString& section)
{
    const auto archive = Open();
    const ZipEntry* entry = archive->Find("config.xml");
    if (!entry)
        return std::nullopt;
    const MIXDocument config = MIXDocument::Load(archive->Read(*entry));
    MIXElement* found = config.RequiredRoot("ModInstaller").Element(section);
    if (!found)
        return std::nullopt;
    MIXElement detached = std::move(*found);
    // The parent belongs to `config`, which is destroyed on return, so the pointer would dangle.
    detached.Parent = nullptr;
    return detached;
}

MIXElement RequiredConfig(const QString& section)
{
    std::optional<MIXElement> found = GetConfig(section);
    if (!found)
        throw FormatError("config.xml has no section " + section);
    // Without the move, the section would be copied out of the optional.
    return std::move(*found);
}

QString TextOf(const MIXElement& element, const QString& idAttribute)
{
    if (!element.Value.isEmpty())
        return element.Value;
    // The number need not be one that `Text` lists. An id without a text gives "Missing string!"
    // instead of throwing.
    return Languages::GetString(static_cast<Text>(StringExtensions::ParseInt(element.RequiredAttribute(idAttribute))));
}

WorkerCounts ReadWorkerCounts(int processorCount)
{
    // Read once for all four counts, so they come from the same state of the file.
    const MIXElement section = RequiredConfig("Multithreads");
    return {.VerifyDll = WorkerCount(section, "VerifyDll", processorCount),
            .VerifyDat = WorkerCount(section, "VerifyDat", processorCount),
            .Packages = WorkerCount(section, "Packages", processorCount),
            .Packing = WorkerCount(section, "Packing", processorCount)};
}
} // namespace MainDataFile
