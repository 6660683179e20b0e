/*
 * Drives DesktopNetwork against servers on the loopback interface, over HTTP and UDP. An answer
 * reaches its callback when the test's thread runs the main-thread queue, so the helpers start a
 * request and then pump that queue until an optional is filled or a deadline passes. The cases
 * cover redirects, the size limit, timeouts, a refused scheme, teardown during a request, and UDP
 * ports that stay silent or are closed.
 */
#include "platform/desktop/DesktopNetwork.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "platform/MainThreadQueue.h"
#include "support/LoopbackServer.h"

using namespace platform;
using namespace std::chrono_literals;
using platform::desktop::DesktopNetwork;
using testing::HasSubstr;
using support::LoopbackServer;
using support::Reply;
using support::ServeHttp;

namespace {

class DesktopNetworkTest : public testing::Test {
protected:
    MainThreadQueue mainThread;
    // Held in an optional so that a test can destroy it in the middle of a request. It is declared
    // after the queue it refers to, so the queue outlives it.
    std::optional<DesktopNetwork> network{std::in_place, mainThread};

    template <class Response>
    static void Wait(MainThreadQueue& queue, const std::optional<Response>& answer) {
        auto deadline = std::chrono::steady_clock::now() + 10s;
        // The deadline bounds a lost answer: the loop gives up after ten seconds and the caller's
        // own expectation reports the failure instead of the test hanging.
        while (!answer && std::chrono::steady_clock::now() < deadline) {
            queue.RunPending();
            std::this_thread::sleep_for(2ms);
        }
    }

    HttpResponse Get(const std::string& url, int timeoutMs = 5000) {
        std::optional<HttpResponse> answer;
        network->HttpGet(url, timeoutMs, [&answer](HttpResponse response) { answer = std::move(response); });
        // Nothing has run the queue yet, so a filled answer here means that the callback was
        // called from within HttpGet.
        EXPECT_FALSE(answer) << "answered inside the call";
        Wait(mainThread, answer);
        EXPECT_TRUE(answer) << url << " got no answer";
        // The empty default lets the test go on to its other checks after a missing answer, where
        // value() would throw.
        return answer.value_or(HttpResponse{});
    }

    UdpResponse Exchange(std::uint16_t port, const std::string& payload, int timeoutMs) {
        std::optional<UdpResponse> answer;
        network->UdpExchange("127.0.0.1", port, payload, timeoutMs,
                             [&answer](UdpResponse response) { answer = std::move(response); });
        Wait(mainThread, answer);
        EXPECT_TRUE(answer);
        return answer.value_or(UdpResponse{});
    }
};

}  // namespace

TEST_F(DesktopNetworkTest, HttpGetReadsAnswersAndReportsWhatWentWrong) {
    LoopbackServer server(SOCK_STREAM);
    ServeHttp(server, [](const std::string& line) {
        if (line.starts_with("GET /hello ")) return Reply(200, "hello, shelter");
        if (line.starts_with("GET /moved ")) return Reply(302, "", "Location: /hello\r\n");
        if (line.starts_with("GET /loop")) {
            // "GET /loop" is nine characters long and stoi stops at the space after the number, so
            // a request for /loop0 is sent on to /loop1, that one to /loop2 and so on. The server
            // never ends the chain; the client has to.
            int hop = std::stoi(line.substr(9));
            return Reply(302, "", "Location: /loop" + std::to_string(hop + 1) + "\r\n");
        }
        // One byte over 1 MiB here and exactly 1 MiB on the next line, which pins the limit as
        // inclusive.
        if (line.starts_with("GET /big ")) return Reply(200, std::string(1024 * 1024 + 1, 'x'));
        if (line.starts_with("GET /limit ")) return Reply(200, std::string(1024 * 1024, 'x'));
        if (line.starts_with("GET /slow ")) return std::string("stall");
        return Reply(404, "no such page");
    });
    std::string base = "http://127.0.0.1:" + std::to_string(server.Port);

    HttpResponse hello = Get(base + "/hello");
    EXPECT_TRUE(hello.Ok) << hello.Error;
    EXPECT_EQ(hello.Status, 200);
    EXPECT_EQ(hello.Body, "hello, shelter");

    EXPECT_EQ(Get(base + "/moved").Body, "hello, shelter");
    EXPECT_EQ(Get(base + "/limit").Body.size(), 1024u * 1024u);

    HttpResponse missing = Get(base + "/missing");
    // An error status still counts as an answer: Ok is false but the status is kept, unlike the
    // timeout below, which reports 0.
    EXPECT_FALSE(missing.Ok);
    EXPECT_EQ(missing.Status, 404);

    HttpResponse looping = Get(base + "/loop0");
    EXPECT_FALSE(looping.Ok);
    EXPECT_FALSE(looping.Error.empty());

    HttpResponse big = Get(base + "/big");
    EXPECT_FALSE(big.Ok);
    EXPECT_THAT(big.Error, HasSubstr("1 MiB"));
    // A body over the limit is dropped whole, not cut to the limit.
    EXPECT_TRUE(big.Body.empty());

    auto started = std::chrono::steady_clock::now();
    HttpResponse slow = Get(base + "/slow", 300);
    EXPECT_FALSE(slow.Ok);
    EXPECT_EQ(slow.Status, 0);
    // The bound leaves a slow machine room above the 300 ms timeout, yet stays well below the ten
    // seconds after which Wait gives up.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);

    EXPECT_FALSE(Get("file:///etc/hostname").Ok);
}

TEST_F(DesktopNetworkTest, DestroyingTheNetworkMidRequestDropsTheAnswer) {
    LoopbackServer server(SOCK_STREAM);
    ServeHttp(server, [](const std::string&) { return std::string("stall"); });
    bool answered = false;
    network->HttpGet("http://127.0.0.1:" + std::to_string(server.Port) + "/slow", 20000,
                     [&answered](HttpResponse) { answered = true; });
    // Gives the request time to get under way, so that the reset meets it in flight.
    std::this_thread::sleep_for(100ms);

    auto started = std::chrono::steady_clock::now();
    network.reset();
    // The request's own timeout is 20 s, so a destructor that waited for it to run out would fail
    // here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    std::this_thread::sleep_for(50ms);
    // An answer queued before or during the teardown would be delivered by this call.
    mainThread.RunPending();
    EXPECT_FALSE(answered);
}

TEST_F(DesktopNetworkTest, UdpExchangeGetsTheEchoOrFailsInTime) {
    LoopbackServer echo(SOCK_DGRAM);
    echo.Run([](int fd) {
        char buffer[2048];
        sockaddr_in from{};
        socklen_t length = sizeof from;
        ssize_t got = ::recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
        // A datagram that starts with "mute" gets no reply, which gives the timeout case below its
        // silence.
        if (got > 0 && std::string(buffer, 4) != "mute")
            ::sendto(fd, buffer, static_cast<std::size_t>(got), 0, reinterpret_cast<sockaddr*>(&from), length);
    });

    // The length is given because the zero bytes would end a plain C string after its first
    // character: one byte, two zeros and "time" make seven.
    std::string payload("\x1b\0\0time", 7);
    UdpResponse answer = Exchange(echo.Port, payload, 2000);
    EXPECT_TRUE(answer.Ok) << answer.Error;
    EXPECT_EQ(answer.Bytes, payload);

    auto started = std::chrono::steady_clock::now();
    UdpResponse silent = Exchange(echo.Port, "mute", 200);
    EXPECT_FALSE(silent.Ok);
    EXPECT_EQ(silent.Error, "no answer in time");
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);

    std::uint16_t closedPort = 0;
    {
        LoopbackServer gone(SOCK_DGRAM);
        closedPort = gone.Port;
    }
    // The server that held this port has gone out of scope by now. Any error text will do, so the
    // test does not fix how the failure is noticed.
    UdpResponse refused = Exchange(closedPort, "ping", 2000);
    EXPECT_FALSE(refused.Ok);
    EXPECT_FALSE(refused.Error.empty());
}
