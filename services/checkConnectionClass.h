#pragma once
// The connectivity check before an advert is offered: a well-known public web page (`page`, a
// scene setting: a host and path with no scheme) is asked for over plain HTTP and, when that
// fails, over HTTPS; the answer is whether either request ended without an error. Each request
// gets CHECK_SECONDS of its own: one not answered by then counts as failed (the HTTP client's
// longer time-outs end it later, unseen), so a dead or stuck network is told within seconds.
//
//   checkConnectionClass::Instance()->internetCheck([](bool connected) { ... });
//
// The callback runs once, on the main thread, unless the check's singleton is gone by then; a
// screen that may close before the answer guards its own callback.
#include <functional>
#include <string>

#include "core/genericSingletonClass.h"
#include "platform/Task.h"

namespace tavik {

class checkConnectionClass : public genericSingletonClass<checkConnectionClass> {
public:
    static void describe(TypeBuilder<checkConnectionClass>& t);

    static constexpr double CHECK_SECONDS = 3.0;

    void internetCheck(std::function<void(bool)> callback);

    // The two addresses asked for; empty when `page` is not a plain host and path.
    std::string httpAddress() const;
    std::string httpsAddress() const;

    // ---- scene setting ----
    std::string page = "example.com/";

private:
    Task check(std::function<void(bool)> callback);
};

} // namespace tavik
