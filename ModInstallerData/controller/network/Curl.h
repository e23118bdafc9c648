#pragma once

#include "ModInstallerDataCore/platform/SharedLibrary.h"

// The checks of option types are macros that would stand in for the functions below.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

/// The functions of libcurl that the clients call. libcurl brings a score of libraries with it, which no window needs
/// before its first request, so it is loaded then.
namespace Curl
{
/// Its binary interface has kept this number since 2006.
inline constexpr Platform::SharedLibrary Library{"curl", 4};

KORVATH_ON_DEMAND(Library, curl_easy_cleanup);
KORVATH_ON_DEMAND(Library, curl_easy_getinfo);
KORVATH_ON_DEMAND(Library, curl_easy_init);
KORVATH_ON_DEMAND(Library, curl_easy_reset);
KORVATH_ON_DEMAND(Library, curl_easy_setopt);
KORVATH_ON_DEMAND(Library, curl_easy_strerror);
KORVATH_ON_DEMAND(Library, curl_global_init);
KORVATH_ON_DEMAND(Library, curl_multi_add_handle);
KORVATH_ON_DEMAND(Library, curl_multi_cleanup);
KORVATH_ON_DEMAND(Library, curl_multi_info_read);
KORVATH_ON_DEMAND(Library, curl_multi_init);
KORVATH_ON_DEMAND(Library, curl_multi_perform);
KORVATH_ON_DEMAND(Library, curl_multi_poll);
KORVATH_ON_DEMAND(Library, curl_multi_remove_handle);
KORVATH_ON_DEMAND(Library, curl_slist_append);
KORVATH_ON_DEMAND(Library, curl_slist_free_all);

template <const auto& cleanup>
using Release = Platform::Release<cleanup>;
} // namespace Curl
