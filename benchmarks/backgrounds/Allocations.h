#pragma once

#include <QtGlobal>

/// What all threads of this program have asked the allocator for so far.
struct Allocations
{
    static Allocations SoFar();

    /// Calls of malloc and calloc, which serve `new` and all of Qt.
    qint64 Own;
    /// Bytes asked of posix_memalign and realloc, which are the two that FFmpeg uses.
    qint64 LibraryBytes;
};
