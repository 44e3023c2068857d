#include "platform/sdl/CurlHttpClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace tavik {
namespace {

// A tiny HTTP server on 127.0.0.1 (a free port), one connection at a time, for these tests.
class LocalServer {
public:
    LocalServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        int on = 1;
        setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        listen(fd_, 8);
        thread_ = std::thread([this] { serve(); });
    }
    ~LocalServer() {
        stop_ = true;
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        thread_.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requests() const { return requests_; }

private:
    void serve() {
        while (!stop_) {
            int c = accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            ++requests_;
            std::string request;
            char buf[2048];
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = read(c, buf, sizeof buf);
                if (n <= 0) break;
                request.append(buf, static_cast<std::size_t>(n));
            }
            std::string path = request.substr(4, request.find(' ', 4) - 4);
            answer(c, path);
            close(c);
        }
    }
    static void send(int c, const std::string& s) {
        std::size_t sent = 0;
        while (sent < s.size()) {
            ssize_t n = write(c, s.data() + sent, s.size() - sent);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }
    void answer(int c, const std::string& path) {
        auto reply = [&](const char* status, const std::string& body, bool length = true) {
            send(c, std::string("HTTP/1.1 ") + status + "\r\nConnection: close\r\n" +
                        (length ? "Content-Length: " + std::to_string(body.size()) + "\r\n" : "") + "\r\n" +
                        body);
        };
        if (path == "/news")
            reply("200 OK", "Selamat datang di Tavik");
        else if (path == "/big")
            reply("200 OK", std::string(2 << 20, 'x'));
        else if (path == "/big-unsized")
            reply("200 OK", std::string(2 << 20, 'x'), false);
        else if (path == "/to-ftp")
            send(c, "HTTP/1.1 302 Found\r\nLocation: ftp://127.0.0.1/\r\nContent-Length: 0\r\n\r\n");
        else if (path == "/slow") {
            for (int i = 0; i < 300 && !stop_; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            reply("200 OK", "late");
        } else
            reply("404 Not Found", "not here");
    }
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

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
    std::atomic<int> wakes{0};
    CurlHttpClient client({.wake = [&] { ++wakes; }});
    std::optional<HttpResponse> got;
    client.get(server.url("/news"), [&](const HttpResponse& r) { got = r; });
    for (int i = 0; i < 1000 && wakes == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_FALSE(got) << "nothing is delivered outside poll()";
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
    // A port that nothing listens on.
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(probe, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(probe, reinterpret_cast<sockaddr*>(&a), &len);
    const std::string deadUrl = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/";
    close(probe);

    CurlHttpClient client;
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
    LocalServer slowServer;
    LocalServer server;
    CurlHttpClient client({.totalTimeoutMs = 400, .wake = {}});
    std::optional<HttpResponse> slow, fast;
    bool fastFirst = false;
    auto start = std::chrono::steady_clock::now();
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
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

} // namespace
} // namespace tavik
