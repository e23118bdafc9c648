/*
 * Gathers the places one entry goes to and streams its bytes to them. Targets are added first,
 * then optionally given room with `Reserve`, then handed to an `EntryWriter`, which takes the
 * blocks in order. `Finish` has to come last: it lists the file in the archives and commits the
 * external files.
 */
#include "ModInstallerDataCore/packages/install/EntryWriter.h"

#include "ModInstallerDataCore/platform/Error.h"

#include <algorithm>

FileTooLarge::FileTooLarge(const QString& target)
    : FormatError(target + " would reach 4 GiB, more than the game can take."), Target(target)
{
}

void EntryTargets::RequireFits(qint64 size) const
{
    if (size > ArchiveUpdate::LargestFile)
        throw FileTooLarge(Name);
}

void EntryTargets::AddGamePath(ArchiveUpdate& archive, const QString& gamePath)
{
    auto target = std::ranges::find(Archives, &archive, &InArchive::Archive);
    if (target == Archives.end())
        target = Archives.insert(target, {&archive});
    target->GamePaths << gamePath;
}

void EntryTargets::Reserve(qint64 size)
{
    RequireFits(size);
    for (InArchive& target : Archives)
        target.Offset = target.Archive->Data().Reserve(size);
    ReservedSize = size;
}

EntryWriter::EntryWriter(EntryTargets entryTargets) : targets(std::move(entryTargets))
{
    // This tests whether a size was reserved, not whether it is zero, so a known empty file keeps
    // its offset. Otherwise reserving nothing yields the place where the file will start to grow.
    if (!targets.ReservedSize)
        for (auto& target : targets.Archives)
            target.Offset = target.Archive->Data().Reserve(0);
    for (const QString& path : std::as_const(targets.ExternalPaths))
        externalFiles.emplace_back(path);
}

void EntryWriter::Write(QByteArrayView block)
{
    // Checked before writing, as surplus bytes would run past this entry's room: with 10 bytes
    // reserved and 8 written, a block of 3 is refused.
    if (targets.ReservedSize && written + block.size() > *targets.ReservedSize)
        throw FormatError("An entry is longer than its container claims.");
    // Option markers change a file's size as it is written.
    targets.RequireFits(written + block.size());

    for (const auto& target : targets.Archives)
    {
        if (!targets.ReservedSize)
            target.Archive->Data().Reserve(block.size());
        target.Archive->Data().WriteAt(target.Offset + written, block);
    }
    for (Platform::FileReplacement& file : externalFiles)
        file.Write(block);
    written += block.size();
}

void EntryWriter::Finish()
{
    if (targets.ReservedSize && written != *targets.ReservedSize)
        throw FormatError("An entry is shorter than its container claims.");

    for (const auto& target : targets.Archives)
        for (const QString& gamePath : target.GamePaths)
            target.Archive->List(gamePath, target.Offset, written);
    for (Platform::FileReplacement& file : externalFiles)
        file.Commit();
}
