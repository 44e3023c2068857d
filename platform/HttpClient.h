#pragma once
// HTTP GET with a completion that always runs once, on the main thread, inside poll() (which
// the runtime calls once per frame): with the status and body, or with error set (no
// connection, a refused address, a status of 400 or more).
#include <functional>
#include <string>

namespace tavik {

struct HttpResponse {
    bool error = false;
    int status = 0;
    std::string body;
    std::string errorText;
    std::string contentType{}; // as the server sent it ("text/plain; charset=utf-8"); empty when none
};

class HttpClient {
public:
    using Done = std::function<void(const HttpResponse&)>;
    virtual ~HttpClient() = default;
    // Only http and https addresses are requested; others complete with an error.
    virtual void get(const std::string& url, Done done) = 0;
    virtual void poll() = 0;
};

} // namespace tavik
