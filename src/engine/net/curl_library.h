#pragma once

#include <curl/curl.h>

namespace tennis {

// The functions of curl that the HTTP layer calls. The library and everything it needs (TLS, Kerberos, LDAP, SSH and
// more) take several MiB once mapped, and most launches send nothing, so it is opened at the first use.
struct CurlLibrary {
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_strerror) multiStrerror;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_url) url;
    decltype(&curl_url_set) urlSet;
    decltype(&curl_url_get) urlGet;
    decltype(&curl_url_cleanup) urlCleanup;
    decltype(&curl_free) free;
};

// Opens the library on the first call from any thread and keeps it for the life of the process. Throws
// std::runtime_error with the reason when it cannot be opened, which is logged as an error the first time only.
const CurlLibrary& curl();

}  // namespace tennis
