#pragma once
// Sockets on 127.0.0.1 for the local test servers: one bound to a free port, and a port that
// nothing listens on.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavik::test {

// A socket bound to a free port of 127.0.0.1 (not listening yet); the port is written to `port`.
inline int boundLoopbackSocket(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    return fd;
}

// A port of 127.0.0.1 with nothing listening on it.
inline int closedLoopbackPort() {
    int port = 0;
    close(boundLoopbackSocket(port));
    return port;
}

} // namespace tavik::test
