#pragma once
// HTTP GET through libcurl on a worker thread (one multi handle: requests run side by side, a
// slow one never holds up the next). HTTPS peers and hosts are verified, a connection
// gets 10 seconds and a whole request 30, a body is capped at 1 MiB, and only http and https
// are spoken (redirects included; an https request is never redirected to plain http). Completions wait in a
// queue that poll() empties on the main thread, once per frame; `wake` (when set) is called from the worker
// after each completion, so an idle frame loop knows to run.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/HttpClient.h"

namespace tavik {

struct CurlHttpOptions {
    long connectTimeoutMs = 10'000;
    long totalTimeoutMs = 30'000;
    std::size_t maxBodyBytes = 1 << 20;
    // The certificates HTTPS peers are verified against: the system's when empty; a file of
    // PEM certificates otherwise (a test gives its own local server's certificate here).
    std::string caFile{};
    std::function<void()> wake{};
};

class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(CurlHttpOptions options = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void get(const std::string& url, Done done) override;
    void poll() override;
    // Requests asked for and not yet delivered by poll().
    std::size_t pending() const;

    struct Transfer; // one request on the worker

private:
    struct Request {
        std::string url;
        Done done;
    };
    struct Finished {
        HttpResponse response;
        Done done;
    };
    void worker();
    void start(Request request);
    void finish(void* easy, int result);

    CurlHttpOptions options_;
    void* multi_ = nullptr;     // CURLM, the worker's own apart from curl_multi_wakeup
    std::vector<void*> active_; // the worker's easy handles
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> queue_;
    std::vector<Finished> finished_;
    std::size_t inFlight_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace tavik
