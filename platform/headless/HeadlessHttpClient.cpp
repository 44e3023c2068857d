/*
 * Answers requests from a table without touching the network. get() settles the response at once,
 * so a later setOffline() or setResponse() does not change a request already waiting; poll() only
 * counts its frames down and delivers it.
 */
#include "platform/headless/HeadlessHttpClient.h"

#include "platform/Device.h"

namespace tavik {

void HeadlessHttpClient::get(const std::string& url, Done done) {
    requested_.push_back(url);
    HttpResponse response;
    auto it = responses_.find(url);
    if (!isWebAddress(url)) {
        response = HttpResponse{true, 0, {}, "refused address"};
    } else if (offline_ || it == responses_.end()) {
        response = HttpResponse{true, 0, {}, "could not connect"};
    } else {
        response = it->second;
        if (response.status >= 400) response.error = true;
    }
    pending_.push_back({delayFrames_, std::move(response), std::move(done)});
}

void HeadlessHttpClient::poll() {
    // careful: a completion may start another request, which waits for a later poll
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // With a delay of 3 the count goes 2, 1, 0 and the third poll() delivers.
        if (--it->framesLeft <= 0) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : due)
        if (p.done) p.done(p.response);
}

} // namespace tavik
