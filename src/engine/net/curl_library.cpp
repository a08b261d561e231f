/*
 * Loads curl with dlopen, fills a table of function pointers and hands that one table to every
 * caller. The first call of curl() runs open(), which gives either a complete table or the reason
 * for its failure, and a static keeps that outcome. Later calls neither load nor log again, so a
 * failure is final for the process.
 */
#include "engine/net/curl_library.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <dlfcn.h>

#include "engine/base/log.h"

namespace tennis {
namespace {

struct Opened {
    std::optional<CurlLibrary> library;
    std::string error;
};

// Gives the first function that the library lacks, or null when it has them all.
const char* resolveAll(void* handle, CurlLibrary& library) {
    const char* missing = nullptr;
    // Each pointer's type comes from the field it fills, which is bound by reference; the
    // reference must be stripped before dlsym's untyped address can be cast.
    const auto resolve = [&](const char* name, auto& function) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        if (!function && !missing) missing = name;
    };
    resolve("curl_easy_init", library.easyInit);
    resolve("curl_easy_setopt", library.easySetopt);
    resolve("curl_easy_getinfo", library.easyGetinfo);
    resolve("curl_easy_strerror", library.easyStrerror);
    resolve("curl_easy_cleanup", library.easyCleanup);
    resolve("curl_multi_init", library.multiInit);
    resolve("curl_multi_add_handle", library.multiAddHandle);
    resolve("curl_multi_remove_handle", library.multiRemoveHandle);
    resolve("curl_multi_perform", library.multiPerform);
    resolve("curl_multi_info_read", library.multiInfoRead);
    resolve("curl_multi_strerror", library.multiStrerror);
    resolve("curl_multi_cleanup", library.multiCleanup);
    resolve("curl_slist_append", library.slistAppend);
    resolve("curl_slist_free_all", library.slistFreeAll);
    resolve("curl_url", library.url);
    resolve("curl_url_set", library.urlSet);
    resolve("curl_url_get", library.urlGet);
    resolve("curl_url_cleanup", library.urlCleanup);
    resolve("curl_free", library.free);
    return missing;
}

Opened refused(std::string reason) {
    logError("There is no HTTP library, so nothing can be sent ({})", reason);
    return {.error = std::move(reason)};
}

// Local, so that its symbols and those of the libraries it brings cannot stand in for anyone else's.
Opened open() {
    // RTLD_NOW binds everything here, so an unresolved dependency fails this call and not some
    // later one.
    void* handle = dlopen(TENNIS_CURL_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return refused(dlerror());
    CurlLibrary library;
    const char* missing = resolveAll(handle, library);
    // The handle stays open, since the pointers are valid only while the library is mapped.
    if (!missing) return {.library = library};
    dlclose(handle);
    return refused(fmt::format("{} lacks {}", TENNIS_CURL_SONAME, missing));
}

}  // namespace

const CurlLibrary& curl() {
    // open() returns a refusal and does not throw it; an exception here would leave the static
    // uninitialised, and the next call would try again.
    static const Opened opened = open();
    if (!opened.library) throw std::runtime_error(opened.error);
    return *opened.library;
}

}  // namespace tennis
