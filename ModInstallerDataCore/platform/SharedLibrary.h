#pragma once

namespace Platform
{
/// A library of the system that is loaded when it is first needed, and then stays.
struct SharedLibrary
{
    /// Without prefix and ending: "swscale".
    const char* Name;
    int Version;

    /// The address of a function of this library, or of one that it depends on. Throws `IoError`.
    void* Find(const char* function) const;
};
} // namespace Platform
