#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tennis {

// A POST that makes progress whenever it is polled and never blocks. Certificates are checked, only HTTP and HTTPS are
// spoken, and the response body is dropped. Destroying the request abandons it.
class HttpRequest {
public:
    struct Definition {
        std::string url;
        std::string body;
        std::vector<std::string> headers;  // "Name: value"
        float timeoutSeconds = 10;
    };

    explicit HttpRequest(Definition definition);  // throws std::runtime_error when it cannot be set up
    ~HttpRequest();

    bool poll();  // true once the request has ended

    bool succeeded() const;  // no connection error or time-out, and a status below 400
    long status() const;     // 0 without a response
    const std::string& error() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer_;
};

// Whether this is an absolute HTTP or HTTPS address with a host.
bool isWebAddress(const std::string& url);

}  // namespace tennis
