/*
 * Gives each outcome of a game check a fixed number, which the log shows in place of a name.
 */
#pragma once

enum class VerifyResult : int
{
    Passed = -1,
    UnsupportedVersion = 1,
    BinaryMissing = 2,
    ArchiveNotRecognised = 3,
    HashingError = 4,
    BinarySizeChanged = 5,
    BadArchiveBackup = 6,
    ArchiveCheckFailed = 8,
    ArchiveDataNotRecognised = 9,
    ArchivePairIncomplete = 10,
    NotThePatchArchive = 11,
    NotWritable = 12,
    DataFolderMissing = 13
};
