#include "benchmarks/backgrounds/Allocations.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace
{
std::atomic<qint64> own = 0;
std::atomic<qint64> libraryBytes = 0;
} // namespace

Allocations Allocations::SoFar()
{
    return {.Own = own, .LibraryBytes = libraryBytes};
}

// A program's own definitions take the place of the C library's, in every library that it loads.
extern "C"
{
    // The C library's allocator goes by these reserved names, beside the ones replaced below.
    // NOLINTBEGIN(bugprone-reserved-identifier)
    void* __libc_malloc(size_t size);
    void* __libc_calloc(size_t count, size_t size);
    void* __libc_realloc(void* block, size_t size);
    void* __libc_memalign(size_t alignment, size_t size);
    // NOLINTEND(bugprone-reserved-identifier)

    void* malloc(size_t size) noexcept
    {
        ++own;
        return __libc_malloc(size);
    }

    void* calloc(size_t count, size_t size) noexcept
    {
        ++own;
        return __libc_calloc(count, size);
    }

    void* realloc(void* block, size_t size) noexcept
    {
        libraryBytes += static_cast<qint64>(size);
        return __libc_realloc(block, size);
    }

    int posix_memalign(void** block, size_t alignment, size_t size) noexcept
    {
        libraryBytes += static_cast<qint64>(size);
        *block = __libc_memalign(alignment, size);
        return *block ? 0 : ENOMEM;
    }
}
