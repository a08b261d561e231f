/*
 * Sends one POST through a curl multi handle that carries a single easy handle. The constructor
 * sets the options and attaches the transfer, but the network moves only inside poll(), which the
 * owner calls until it gives true. finish() then records the outcome for succeeded(), status() and
 * error(). The body and the header list stay in Transfer because curl uses them in place.
 */
#include "engine/net/http_request.h"

#include <stdexcept>

#include "engine/net/curl_library.h"

namespace tennis {
namespace {

constexpr long kMostRedirects = 5;

// Curl takes a count other than the full one as a write error and ends the transfer, so all bytes
// are reported as consumed.
std::size_t dropResponse(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

// Where the library is missing no address can be sent to; why has been logged.
const CurlLibrary* curlIfAvailable() {
    try {
        return &curl();
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

}  // namespace

struct HttpRequest::Transfer {
    // Comes first because the members below are initialised through it; without a library this
    // throws before any handle exists.
    const CurlLibrary& curl = tennis::curl();
    CURLM* multi = curl.multiInit();
    CURL* easy = curl.easyInit();
    curl_slist* headers = nullptr;
    std::string body;
    bool ended = false;
    long status = 0;
    std::string error;

    // The easy handle must leave the multi handle before either is cleaned up, and the header list
    // may go only once no transfer uses it.
    ~Transfer() {
        curl.multiRemoveHandle(multi, easy);
        curl.easyCleanup(easy);
        curl.multiCleanup(multi);
        curl.slistFreeAll(headers);
    }

    template <class T>
    void set(CURLoption option, T value) {
        // The value passes through C varargs unconverted, so numbers must arrive as long, hence
        // the L suffixes and casts in the constructor.
        const CURLcode result = curl.easySetopt(easy, option, value);
        if (result != CURLE_OK) throw std::runtime_error(curl.easyStrerror(result));
    }

    void finish(CURLcode result) {
        ended = true;
        curl.easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK) {
            error = curl.easyStrerror(result);
        } else if (status >= 400) {
            error = "HTTP status " + std::to_string(status);
        }
    }
};

HttpRequest::HttpRequest(Definition definition) : transfer_(std::make_unique<Transfer>()) {
    Transfer& transfer = *transfer_;
    // Curl keeps only a pointer to the body, so it moves to its final place before its address is
    // taken. The URL is copied by curl and may die with the definition.
    transfer.body = std::move(definition.body);
    // Without this, a large body waits for a go-ahead that many servers never send.
    definition.headers.emplace_back("Expect:");
    for (const std::string& header : definition.headers) {
        transfer.headers = transfer.curl.slistAppend(transfer.headers, header.c_str());
    }

    transfer.set(CURLOPT_URL, definition.url.c_str());
    transfer.set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect has a status below 400, so one left unfollowed would pass for a delivery. None may lead out of TLS.
    transfer.set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer.set(CURLOPT_MAXREDIRS, kMostRedirects);
    // By default curl turns a POST into a GET after a 301 or 302, which would lose the body.
    transfer.set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
    transfer.set(CURLOPT_REDIR_PROTOCOLS_STR, definition.url.starts_with("http:") ? "http,https" : "https");
    transfer.set(CURLOPT_SSL_VERIFYPEER, 1L);
    transfer.set(CURLOPT_SSL_VERIFYHOST, 2L);
    transfer.set(CURLOPT_POSTFIELDS, transfer.body.data());
    transfer.set(CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer.body.size()));
    transfer.set(CURLOPT_HTTPHEADER, transfer.headers);
    transfer.set(CURLOPT_TIMEOUT_MS, static_cast<long>(definition.timeoutSeconds * 1000));
    transfer.set(CURLOPT_WRITEFUNCTION, dropResponse);
    transfer.set(CURLOPT_NOSIGNAL, 1L);
    // Abandoning a request must not wait for a name look-up to end.
    transfer.set(CURLOPT_QUICK_EXIT, 1L);

    const CURLMcode result = transfer.curl.multiAddHandle(transfer.multi, transfer.easy);
    if (result != CURLM_OK) throw std::runtime_error(transfer.curl.multiStrerror(result));
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::poll() {
    Transfer& transfer = *transfer_;
    if (transfer.ended) return true;
    int count = 0;
    if (transfer.curl.multiPerform(transfer.multi, &count) != CURLM_OK) {
        // A failure of the multi handle brings no message, so it is recorded as a transfer error;
        // otherwise the request might never end.
        transfer.finish(CURLE_SEND_ERROR);
    } else if (const CURLMsg* message = transfer.curl.multiInfoRead(transfer.multi, &count)) {
        transfer.finish(message->data.result);
    }
    return transfer.ended;
}

bool HttpRequest::succeeded() const {
    return transfer_->ended && transfer_->error.empty();
}

long HttpRequest::status() const {
    return transfer_->status;
}

const std::string& HttpRequest::error() const {
    return transfer_->error;
}

bool isWebAddress(const std::string& url) {
    const CurlLibrary* library = curlIfAvailable();
    if (!library) return false;
    const std::unique_ptr<CURLU, decltype(library->urlCleanup)> parsed(library->url(), library->urlCleanup);
    char* scheme = nullptr;
    // The parser refuses an address without a scheme or a host, but forgives extra slashes before the host.
    if (url.find(":///") != std::string::npos ||
        library->urlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        library->urlGet(parsed.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) {
        return false;
    }
    // The text belongs to curl, so it is copied before it is given back.
    const std::string name = scheme;
    library->free(scheme);
    return name == "http" || name == "https";
}

}  // namespace tennis
