#include "services/checkConnectionClass.h"

#include <memory>

#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace tavik {

namespace {

// "scheme://" + page when page is a host with an optional path and nothing that could turn it
// into another kind of address; empty otherwise.
std::string address(const char* scheme, const std::string& page) {
    if (page.empty() || page.find("://") != std::string::npos || page.find('@') != std::string::npos)
        return {};
    std::string url = std::string(scheme) + "://" + page;
    return isWebAddress(url) ? url : std::string();
}

struct Outcome {
    bool done = false;
    bool error = false;
};

// Asks for one address; the outcome is filled in when the client ends the request.
void request(const std::shared_ptr<Outcome>& outcome, const std::string& url) {
    *outcome = {};
    HttpClient* http = services().http;
    if (url.empty() || !http) {
        *outcome = {.done = true, .error = true};
        return;
    }
    http->get(url, [outcome](const HttpResponse& response) {
        outcome->error = response.error;
        outcome->done = true;
    });
}

} // namespace

void checkConnectionClass::describe(TypeBuilder<checkConnectionClass>& t) {
    t.field("page", &checkConnectionClass::page);
}

std::string checkConnectionClass::httpAddress() const {
    return address("http", page);
}
std::string checkConnectionClass::httpsAddress() const {
    return address("https", page);
}

void checkConnectionClass::internetCheck(std::function<void(bool)> callback) {
    if (httpAddress().empty())
        log::warning("connectivity check: the page \"", page.substr(0, 200),
                     "\" is not a host and path; the check reports no connection");
    startTask(check(std::move(callback)));
}

Task checkConnectionClass::check(std::function<void(bool)> callback) {
    // One outcome for both requests, in shared state: an answer that lands after this task
    // ended (or after its time-out) writes into it harmlessly.
    auto outcome = std::make_shared<Outcome>();
    double deadline = 0;
    auto answeredOrLate = [&] { return outcome->done || clockTime() >= deadline; };
    // Whether the request asked for last ended without an error within its time-out.
    auto reached = [&] {
        if (outcome->done) return !outcome->error;
        log::info("connectivity check: no answer within ", CHECK_SECONDS, " s");
        outcome = std::make_shared<Outcome>(); // a late answer lands in the old one, unread
        return false;
    };
    log::info("check inet");
    deadline = clockTime() + CHECK_SECONDS;
    request(outcome, httpAddress());
    co_await waitUntil(answeredOrLate);
    bool connected = reached();
    if (connected) {
        log::info("done true");
    } else {
        log::info("done false");
        log::info("check inet https");
        deadline = clockTime() + CHECK_SECONDS;
        request(outcome, httpsAddress());
        co_await waitUntil(answeredOrLate);
        connected = reached();
        log::info(connected ? "done true https" : "done false https");
    }
    if (callback) callback(connected);
}

} // namespace tavik
