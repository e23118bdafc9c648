#pragma once

#include <atomic>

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

/// A function whose library is loaded by the first call, so that a library and all that it brings with it cost the
/// start nothing. Throws `IoError` when the library is not installed.
template <const SharedLibrary& Library, typename Pointer>
struct OnDemand
{
    const char* Name;
    mutable std::atomic<Pointer> Address = nullptr;

    auto operator()(auto... arguments) const
    {
        if (!Address)
            Address = reinterpret_cast<Pointer>(Library.Find(Name));
        return Address.load()(arguments...);
    }
};

/// The type of a pointer to the function, without the compiler attributes that it was declared with.
template <typename Result, typename... Parameters>
auto PlainPointer(Result (*)(Parameters...)) -> Result (*)(Parameters...);
template <typename Result, typename... Parameters>
auto PlainPointer(Result (*)(Parameters..., ...)) -> Result (*)(Parameters..., ...);

/// A deleter that hands the pointer to a function such as an `OnDemand` one:
/// `std::unique_ptr<CURL, Release<Curl::curl_easy_cleanup>>`.
template <const auto& cleanup>
struct Release
{
    void operator()(auto* pointer) const { cleanup(pointer); }
};
} // namespace Platform

/// Declares, in the current namespace, `name` as the function of that name in `library`, loaded on demand.
// The name is a name: after "::" and beside "#", it takes no parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define KORVATH_ON_DEMAND(library, name)                                                                               \
    inline constinit const ::Platform::OnDemand<library, decltype(::Platform::PlainPointer(::name))> name              \
    {                                                                                                                  \
#name                                                                                                          \
    }
// NOLINTEND(bugprone-macro-parentheses)
