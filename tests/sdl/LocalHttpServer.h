#pragma once
// A small HTTP server on 127.0.0.1 (a free port) on its own thread, one connection at a time,
// answering each path from a table the test fills in before the first request. An answer can
// come late, leave out its length, carry extra header lines or a content type of its own; a path marked
// silent is accepted and read but never answered, as a stuck server would; any other path gets a 404.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

#include "tests/sdl/LoopbackSocket.h"

namespace tavik::test {

class LocalHttpServer {
public:
    struct Answer {
        std::string status = "200 OK";
        std::string body = "";
        bool silent = false;
        bool sized = true;         // a Content-Length header
        std::string headers = "";  // extra header lines, each ending in "\r\n"
        int delayMilliseconds = 0; // how long the server waits before it answers
        bool held = false;         // answered only once the test calls release()
        std::string contentType = "text/plain";
    };

    explicit LocalHttpServer(std::map<std::string, Answer> answers) : answers_(std::move(answers)) {
        fd_ = boundLoopbackSocket(port_);
        listen(fd_, 8);
        thread_ = std::thread([this] { serve(); });
    }
    ~LocalHttpServer() {
        stop_ = true;
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        thread_.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int port() const { return port_; }
    int requests() const { return requests_; }
    // Lets the held answers go (those waiting and those still to come).
    void release() { released_ = true; }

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
            const std::size_t end = request.find(' ', 4);
            const std::string path =
                request.size() > 4 && end != std::string::npos ? request.substr(4, end - 4) : "";
            auto it = answers_.find(path);
            Answer answer = it != answers_.end() ? it->second : Answer{"404 Not Found", "not here"};
            const auto until =
                std::chrono::steady_clock::now() + std::chrono::milliseconds(answer.delayMilliseconds);
            while (!stop_ &&
                   (answer.silent || (answer.held && !released_) || std::chrono::steady_clock::now() < until))
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (!answer.silent)
                send(c, "HTTP/1.1 " + answer.status + "\r\nConnection: close\r\nContent-Type: " +
                            answer.contentType + "\r\n" + answer.headers +
                            (answer.sized ? "Content-Length: " + std::to_string(answer.body.size()) + "\r\n"
                                          : "") +
                            "\r\n" + answer.body);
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

    std::map<std::string, Answer> answers_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> released_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

} // namespace tavik::test
