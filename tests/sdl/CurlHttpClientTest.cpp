/*
 * Runs the curl client against servers on the loopback address and checks how answers and failures
 * come back. A request is started with get(), and its callback runs later inside poll(), so a test
 * has to keep polling until the answer is there. Most tests do that through one helper that waits
 * a limited time, while the first and the time-out test poll by hand to watch the order of events.
 * A failure also arrives through the callback, as a response with its error flag set.
 */
#include "platform/sdl/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "tests/sdl/LocalHttpServer.h"
#include "tests/sdl/LocalTlsServer.h"
#include "tests/sdl/LoopbackSocket.h"

namespace tavik {
namespace {

// The answers of these tests' local server.
class LocalServer : public test::LocalHttpServer {
public:
    // The two big bodies are 2 << 20 = 2097152 bytes, twice the 1048576 the client accepts. The
    // slow page waits 3000 ms, far beyond the 400 ms the time-out test allows.
    LocalServer()
        : LocalHttpServer({{"/news", {.body = "Selamat datang di Tavik"}},
                           {"/big", {.body = std::string(2 << 20, 'x')}},
                           {"/big-unsized", {.body = std::string(2 << 20, 'x'), .sized = false}},
                           {"/to-ftp", {.status = "302 Found", .headers = "Location: ftp://127.0.0.1/\r\n"}},
                           {"/page", {.body = "<html></html>", .contentType = "text/html; charset=UTF-8"}},
                           {"/slow", {.body = "late", .delayMilliseconds = 3000}}}) {}
};

// Polls until the callback has run, for at least 1000 x 5 ms = 5 s, and returns an empty optional
// if it never did. When given, `where` receives the thread the callback ran on.
std::optional<HttpResponse> fetch(CurlHttpClient& client, const std::string& url,
                                  std::thread::id* where = nullptr) {
    std::optional<HttpResponse> got;
    client.get(url, [&](const HttpResponse& r) {
        got = r;
        if (where) *where = std::this_thread::get_id();
    });
    for (int i = 0; i < 1000 && !got; ++i) {
        client.poll();
        if (!got) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return got;
}

TEST(CurlHttpClient, AnswersArriveInPollOnTheCallingThread) {
    LocalServer server;
    // Atomic because wake is called from another thread: the loop below only sleeps, yet sees the
    // count rise.
    std::atomic<int> wakes{0};
    CurlHttpClient client({.wake = [&] { ++wakes; }});
    std::optional<HttpResponse> got;
    client.get(server.url("/news"), [&](const HttpResponse& r) { got = r; });
    for (int i = 0; i < 1000 && wakes == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_FALSE(got) << "nothing is delivered outside poll()";
    // A finished request still counts as pending until poll() has delivered it.
    EXPECT_EQ(client.pending(), 1u);
    std::thread::id where;
    client.poll();
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->error);
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, "Selamat datang di Tavik");
    EXPECT_EQ(client.pending(), 0u);
    auto again = fetch(client, server.url("/news"), &where);
    ASSERT_TRUE(again);
    EXPECT_EQ(where, std::this_thread::get_id());
}

TEST(CurlHttpClient, FailuresCompleteWithAnError) {
    LocalServer server;
    const std::string deadUrl = "http://127.0.0.1:" + std::to_string(test::closedLoopbackPort()) + "/";

    CurlHttpClient client;
    // A status of 0 means no HTTP answer came at all. An empty `says` accepts whatever the error
    // text is, since find("") gives 0.
    struct Case {
        std::string url;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {server.url("/missing"), 404, "404"},
        {server.url("/big"), 200, "larger than 1048576"},
        {server.url("/big-unsized"), 200, "larger than 1048576"},
        {server.url("/to-ftp"), 302, ""},
        {deadUrl, 0, ""},
        {"ftp://127.0.0.1/file", 0, "only http and https"},
        {"file:///etc/passwd", 0, "only http and https"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto r = fetch(client, c.url);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->error);
        EXPECT_EQ(r->status, c.status);
        EXPECT_NE(r->errorText.find(c.says), std::string::npos) << r->errorText;
        EXPECT_LE(r->body.size(), 1u << 20);
    }
}

TEST(CurlHttpClient, ARequestThatTakesTooLongTimesOutAndDoesNotHoldUpOthers) {
    // The slow page has a server of its own, so only the client could make the quick request wait.
    LocalServer slowServer;
    LocalServer server;
    CurlHttpClient client({.totalTimeoutMs = 400, .wake = {}});
    std::optional<HttpResponse> slow, fast;
    bool fastFirst = false;
    auto start = std::chrono::steady_clock::now();
    // The slow request goes first, so a client that worked through them one at a time would answer
    // it first and fastFirst would stay false.
    client.get(slowServer.url("/slow"), [&](const HttpResponse& r) { slow = r; });
    client.get(server.url("/news"), [&](const HttpResponse& r) { fast = r; });
    for (int i = 0; i < 1000 && !(slow && fast); ++i) {
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        fastFirst = fastFirst || (fast && !slow);
    }
    ASSERT_TRUE(slow && fast);
    EXPECT_FALSE(fast->error);
    EXPECT_TRUE(fastFirst);
    EXPECT_TRUE(slow->error);
    // Less than the page's 3000 ms delay, so the slow request was ended by the time-out and not by
    // its late answer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST(CurlHttpClient, TellsTheContentTypeTheServerSent) {
    LocalServer server;
    CurlHttpClient client;
    auto page = fetch(client, server.url("/page"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->contentType, "text/html; charset=UTF-8");
    auto news = fetch(client, server.url("/news"));
    ASSERT_TRUE(news);
    EXPECT_EQ(news->contentType, "text/plain");
}

TEST(CurlHttpClient, AnHttpsRequestIsNeverRedirectedToPlainHttp) {
    LocalServer plain;
    const std::filesystem::path trusted =
        std::filesystem::path(::testing::TempDir()) / "tavik-curl-redirect.pem";
    test::LocalTlsServer secure(trusted, "HTTP/1.1 302 Found\r\nConnection: close\r\nLocation: " +
                                             plain.url("/news") + "\r\nContent-Length: 0\r\n\r\n");
    // The client must trust this certificate, or the request would fail before the redirect was
    // read. The single handshake checked below shows that it got that far.
    CurlHttpClient client({.caFile = trusted.string()});
    auto got = fetch(client, "https://127.0.0.1:" + std::to_string(secure.port()) + "/news");
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->error);
    EXPECT_NE(got->body, "Selamat datang di Tavik");
    EXPECT_EQ(secure.handshakes(), 1);
    EXPECT_EQ(plain.requests(), 0) << "the plain address is never asked";
}

} // namespace
} // namespace tavik
