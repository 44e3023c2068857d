// The connectivity check over the real curl client: plain HTTP first, then HTTPS, against local
// servers the test starts (an HTTPS one with a certificate made for it and given to the client
// as its trusted certificate). Connected, HTTP failing with HTTPS answering, both failing, and a
// server that never answers, which the check's own short time-out ends long before the client's.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/headless/HeadlessRuntime.h"
#include "platform/sdl/CurlHttpClient.h"
#include "services/checkConnectionClass.h"
#include "tests/sdl/LocalHttpServer.h"
#include "tests/sdl/LocalTlsServer.h"
#include "tests/sdl/LoopbackSocket.h"

namespace tavik {
namespace {

using test::LocalHttpServer;
using test::LocalTlsServer;
namespace fs = std::filesystem;

// The certificate the client trusts, one file per test (tests run side by side).
fs::path trustedCertificate() {
    return fs::path(::testing::TempDir()) /
           (std::string("tavik-connectivity-") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".pem");
}

std::string page(int port) {
    return "127.0.0.1:" + std::to_string(port) + "/check";
}

class Connectivity : public ::testing::Test {
protected:
    // Runs one check of `where` to its answer (frames at about the real frame rate, so the
    // game's clock keeps pace with the worker's).
    std::optional<bool> check(const std::string& where, long totalTimeoutMs = 10'000) {
        // The test's own certificate when it started an HTTPS server; the system's otherwise.
        const fs::path trusted = trustedCertificate();
        CurlHttpClient http({.connectTimeoutMs = 2'000,
                             .totalTimeoutMs = totalTimeoutMs,
                             .caFile = fs::exists(trusted) ? trusted.string() : std::string()});
        HeadlessRuntime rt({.http = &http});
        checkConnectionClass* connection = checkConnectionClass::Instance();
        connection->page = where;
        std::optional<bool> answer;
        int answers = 0;
        connection->internetCheck([&](bool connected) {
            answer = connected;
            ++answers;
            gameSeconds = rt.clock().time;
        });
        // Bounded by the game's frames (the check's two time-outs and some), with the worker's
        // time between them; the wall clock only stops a hang.
        const auto started = std::chrono::steady_clock::now();
        const int maxFrames = static_cast<int>((2 * checkConnectionClass::CHECK_SECONDS + 10) * 60);
        for (int frame = 0; !answer && frame < maxFrames &&
                            std::chrono::steady_clock::now() < started + std::chrono::seconds(120);
             ++frame) {
            rt.runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        rt.runFrames(3);
        EXPECT_LE(answers, 1);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return answer;
    }
    double seconds = 0;     // on the wall clock, to the answer and three frames more
    double gameSeconds = 0; // on the game's clock, at the answer
};

TEST_F(Connectivity, APlainHttpAnswerIsEnough) {
    LocalHttpServer server({{"/check", {"200 OK", "ok"}}});
    EXPECT_EQ(check(page(server.port())), true);
    EXPECT_EQ(server.requests(), 1); // HTTPS is never asked
}

TEST_F(Connectivity, AFailedHttpRequestIsAskedAgainOverHttps) {
    LocalTlsServer server(trustedCertificate()); // speaks TLS only: the plain request fails
    EXPECT_EQ(check(page(server.port())), true);
    EXPECT_EQ(server.connections(), 2);
    EXPECT_EQ(server.handshakes(), 1);
}

TEST_F(Connectivity, BothFailingMeansOffline) {
    EXPECT_EQ(check(page(test::closedLoopbackPort())), false);
}

TEST_F(Connectivity, AnUntrustedCertificateIsNoConnection) {
    LocalTlsServer server(trustedCertificate().string() + ".other"); // not the trusted one
    LocalTlsServer trusted(trustedCertificate());
    EXPECT_EQ(check(page(server.port())), false);
    EXPECT_EQ(server.handshakes(), 0);
}

TEST_F(Connectivity, AServerThatNeverAnswersIsGivenUpOnAfterTheChecksOwnShortTimeOut) {
    LocalHttpServer server({{"/check", {.silent = true}}});
    EXPECT_EQ(check(page(server.port()), 30'000), false); // the game's own client time-out
    // Each of the two requests is given up on within the check's seconds, not the client's 30
    // (the stuck HTTPS handshake may end sooner, at the client's connect time-out).
    EXPECT_GE(gameSeconds, checkConnectionClass::CHECK_SECONDS);
    EXPECT_LE(gameSeconds, 2 * checkConnectionClass::CHECK_SECONDS + 0.2);
    EXPECT_LT(seconds, 30.0) << "the answer comes before the client's own time-out";
}

TEST_F(Connectivity, APageThatIsNotAHostAndPathIsNeverAskedFor) {
    LocalHttpServer server({{"/check", {"200 OK", "ok"}}});
    const std::string port = std::to_string(server.port());
    for (const std::string& bad :
         std::vector<std::string>{"http://127.0.0.1:" + port + "/check", "user@127.0.0.1:" + port + "/check",
                                  "", "127.0.0.1 /check"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(check(bad), false);
    }
    EXPECT_EQ(server.requests(), 0);
}

} // namespace
} // namespace tavik
