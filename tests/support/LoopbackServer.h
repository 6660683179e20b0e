/*
 * Gives network tests a real peer on the local machine, so that client code runs over true
 * sockets. The constructor binds a socket to a free port and publishes it in `Port`; `Run` then
 * starts a thread that polls the socket and hands it to a callback when there is something to
 * read. `ServeHttp` and `ServeUdp` are such callbacks for the two socket types, and `Reply`
 * formats an HTTP answer. Callbacks run on the server's thread, so state they share with the test
 * needs its own synchronisation.
 */
#pragma once
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace support {

/// A socket on 127.0.0.1 with a thread serving it until the test ends.
class LoopbackServer {
public:
    // `type` is `SOCK_STREAM` or `SOCK_DGRAM`. The address leaves the port at zero, so the system
    // picks a free one and tests running side by side don't collide; `getsockname` then reads back
    // which it was.
    explicit LoopbackServer(int type) {
        _fd = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        socklen_t length = sizeof address;
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
        Port = ntohs(address.sin_port);
        // Only a stream socket has connections to queue; a datagram socket is ready once bound.
        if (type == SOCK_STREAM) ::listen(_fd, 8);
    }
    // The flag must be set before the join, as it is what ends the loop, and the socket is closed
    // only once the thread no longer uses it.
    ~LoopbackServer() {
        Stopping = true;
        if (_thread.joinable()) _thread.join();
        ::close(_fd);
    }

    /// Calls `serve` each time the socket is readable, until the server stops.
    void Run(std::function<void(int fd)> serve) {
        _thread = std::thread([this, serve = std::move(serve)] {
            while (!Stopping) {
                pollfd wait{_fd, POLLIN, 0};
                // The 20 ms timeout bounds how long an idle thread takes to notice `Stopping`.
                if (::poll(&wait, 1, 20) == 1) serve(_fd);
            }
        });
    }

    std::uint16_t Port = 0;
    std::atomic<bool> Stopping = false;

private:
    int _fd = -1;
    std::thread _thread;
};

/// Answers each HTTP request with what `answer` makes of its request line.
inline void ServeHttp(LoopbackServer& server, std::function<std::string(const std::string& requestLine)> answer) {
    // Clients are served one after another, since the next accept waits for this callback to
    // return.
    server.Run([&server, answer = std::move(answer)](int listening) {
        int client = ::accept(listening, nullptr, nullptr);
        if (client < 0) return;
        std::string request;
        char buffer[4096];
        // A request may arrive in several pieces, so reading goes on to the blank line that ends
        // the headers, or until the client closes or fails. A body is not waited for.
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        std::string reply = answer(request.substr(0, request.find("\r\n")));
        // The answer "stall" sends nothing and holds the connection open until the server stops,
        // for testing a client's timeout.
        if (reply == "stall") {
            while (!server.Stopping) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } else {
            ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
        ::close(client);
    });
}

// `Reply(200, "ok")` declares a `Content-Length` of 2. Each header line in `extra` must end in its
// own "\r\n", because the blank line before the body follows directly.
inline std::string Reply(int status, const std::string& body, const std::string& extra = "") {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extra + "\r\n" + body;
}

/// Answers each datagram with what `answer` makes of it; an empty answer stays silent.
inline void ServeUdp(LoopbackServer& server, std::function<std::string(const std::string& request)> answer) {
    server.Run([answer = std::move(answer)](int fd) {
        char buffer[2048];
        sockaddr_in from{};
        socklen_t length = sizeof from;
        ssize_t got = ::recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
        // Zero is let through, as an empty datagram is a valid one and reaches `answer` as an
        // empty string.
        if (got < 0) return;
        std::string reply = answer(std::string(buffer, static_cast<std::size_t>(got)));
        if (!reply.empty()) ::sendto(fd, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
    });
}

}  // namespace support
