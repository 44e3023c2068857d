#pragma once
// The headless stand-in for HTTP: answers from a table the test fills in (by exact address),
// after a number of frames (1 unless set). An address without an answer, or any address while
// offline, completes with an error as a dead network would.
#include <map>
#include <string>
#include <vector>

#include "platform/HttpClient.h"

namespace tavik {

class HeadlessHttpClient final : public HttpClient {
public:
    void get(const std::string& url, Done done) override;
    void poll() override;

    void setResponse(const std::string& url, HttpResponse response) { responses_[url] = std::move(response); }
    void setOffline(bool offline) { offline_ = offline; }
    void setDelayFrames(int frames) { delayFrames_ = frames < 1 ? 1 : frames; }
    const std::vector<std::string>& requested() const { return requested_; }
    std::size_t pending() const { return pending_.size(); }

private:
    struct Pending {
        int framesLeft;
        HttpResponse response;
        Done done;
    };
    std::map<std::string, HttpResponse> responses_;
    std::vector<Pending> pending_;
    std::vector<std::string> requested_;
    int delayFrames_ = 1;
    bool offline_ = false;
};

} // namespace tavik
