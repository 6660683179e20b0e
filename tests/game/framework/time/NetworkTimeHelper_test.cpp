/*
 * Checks the game's trusted clock against loopback web and NTP servers, on a simulated device
 * whose network is real. Requests leave through NetworkTimeHelper, and their results come back
 * through its event into the fixture's list once frames have run, so the tests alternate frames
 * with short real pauses. Game time and the device's clock move only as the tests push them, while
 * replies take real time. The servers mostly speak of 2024 and the device of 2030, so a trusted
 * time can't be mistaken for the device's own. Packet parsing is also tested alone, without an
 * application.
 */
#include "game/framework/time/NetworkTimeHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "platform/Network.h"
#include "platform/desktop/DesktopNetwork.h"
#include "platform/simulated/SimClock.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/ErrorLog.h"
#include "support/LoopbackServer.h"

using namespace Tessarn;
using support::LoopbackServer;

namespace {

// 2030-01-01T09:00:00Z, the simulated device's clock at start.
constexpr std::int64_t kDeviceStartMs = 1'893'488'400'000;

// Builds the 48 byte NTP packet a server would send. The default first byte 0x24 is binary 00 100
// 100: no leap warning, version 4, mode 4 (server). The other header fields stay zero, so a test
// spoils one property at a time by changing one argument.
std::string NtpAnswer(std::uint32_t seconds, std::uint32_t fraction = 0, unsigned char first = 0x24,
                      unsigned char stratum = 2) {
    std::string packet(48, '\0');
    packet[0] = static_cast<char>(first);
    packet[1] = static_cast<char>(stratum);
    for (int i = 0; i < 4; ++i) {
        // The transmit time is big-endian: seconds in bytes 40 to 43, the fraction in 44 to 47.
        // kNtp2024 is written as E9 3C 7F 00.
        packet[40 + i] = static_cast<char>(seconds >> (24 - 8 * i));
        packet[44 + i] = static_cast<char>(fraction >> (24 - 8 * i));
    }
    return packet;
}

// NTP seconds of 2024-01-01T00:00:00Z.
constexpr std::uint32_t kNtp2024 = 3'913'056'000u;

// Takes the result of FromCivil without checking it, so pass only dates that exist.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return *DateTime::FromCivil(y, mo, d, h, mi, s); }

/// A game on the simulated device whose network is the real one, so the clock's requests reach
/// servers on the loopback address.
class TrustedClock : public testing::Test {
protected:
    // The order matters: the network is given the platform's main thread, and the application is
    // built on a device that already has its final network.
    TrustedClock() {
        platform::simulated::Options options;
        options.WithGraphics = false;
        options.NowUtcMs = kDeviceStartMs;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        sim.Device.Net = std::make_unique<platform::desktop::DesktopNetwork>(*sim.Device.MainThread);
        app = std::make_unique<engine::Application>(sim.Device);
        // The delegate is unowned and writes to Results through this, so the application must be
        // gone before the fixture's members are.
        NetworkTimeHelper::OnNetworkTimeGet().Add(engine::Delegate<void(bool)>::Unowned(
            [this](bool trusted) { Results.push_back(trusted); }));
    }
    // Tears down in the reverse order of the constructor: first the application that uses the
    // network, then the network, while the main thread it was given still exists in sim.
    ~TrustedClock() override {
        app.reset();
        sim.Device.Net.reset();
    }

    // Moves the simulated clock and the game's frame by the same amount, so the two kinds of time
    // stay in step.
    void Frame(double seconds = 0.02) {
        sim.Clock->Advance(seconds);
        app->RunFrame(seconds, false);
    }
    /// Runs frames (with real pauses, for the network's threads) until `count` attempts ended.
    bool WaitForAttempts(std::size_t count, double realSeconds = 8) {
        // The limit is real time, since replies come from real sockets, but each pass adds only 1
        // ms of game time. That keeps a wait from running quickly into the 1.5 s retry. The count
        // is the total in Results, not the number of further attempts.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (Results.size() < count && std::chrono::steady_clock::now() < deadline) {
            Frame(0.001);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return Results.size() >= count;
    }
    static std::string Base(const LoopbackServer& server) { return "http://127.0.0.1:" + std::to_string(server.Port); }

    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    std::vector<bool> Results;
};

}  // namespace

TEST_F(TrustedClock, AcceptsOnlyASoundWebAnswer) {
    struct Case {
        const char* Path;
        std::string Reply;
        std::optional<DateTime> Expected;
        /// What the clock's log says of the attempt.
        const char* Logged = "held no usable time";
    };
    const std::string big(70 * 1024, ' ');
    // Each refused body differs from a good one in one respect where it can: "/broken" lacks its
    // closing brace, "/no-zone" its zone, and "/too-early" is one minute short of 2020. "/offset"
    // must be converted, 12:20:30+02:00 being 10:20:30 UTC. "/oversized" would be valid JSON with
    // a good time, so only its 70 KiB of padding can refuse it. "/huge" meets a different limit
    // with a message of its own.
    const std::vector<Case> cases = {
        {"/utc", support::Reply(200, R"({"currentDateTime":"2024-05-01T10:20Z","utcOffset":"00:00:00"})"),
         At(2024, 5, 1, 10, 20), "synchronised"},
        {"/offset", support::Reply(200, R"({"currentDateTime":"2024-05-01T12:20:30+02:00"})"),
         At(2024, 5, 1, 10, 20, 30), "synchronised"},
        {"/html", support::Reply(200, "<html><body>It works</body></html>"), std::nullopt},
        {"/empty-object", support::Reply(200, "{}"), std::nullopt},
        {"/null", support::Reply(200, "null"), std::nullopt},
        {"/broken", support::Reply(200, R"({"currentDateTime":"2024-05-01T10:20Z")"), std::nullopt},
        {"/no-zone", support::Reply(200, R"({"currentDateTime":"2024-05-01T10:20"})"), std::nullopt},
        {"/too-early", support::Reply(200, R"({"currentDateTime":"2019-12-31T23:59Z"})"), std::nullopt},
        {"/too-late", support::Reply(200, R"({"currentDateTime":"2101-01-01T00:00Z"})"), std::nullopt},
        {"/server-error", support::Reply(500, R"({"currentDateTime":"2024-05-01T10:20Z"})"), std::nullopt,
         "status 500"},
        {"/oversized", support::Reply(200, R"({"currentDateTime":"2024-05-01T10:20Z")" + big + "}"), std::nullopt,
         "larger than 64 KiB"},
        {"/huge", support::Reply(200, std::string(10 << 20, ' ')), std::nullopt, "larger than 1 MiB"},
    };
    // Declared after the cases because the handler refers to them: locals are destroyed in
    // reverse, so the server goes first.
    LoopbackServer server(SOCK_STREAM);
    // Matches the request line up to the blank after the path, so a request to a wrong address
    // gets 404 and fails its case.
    support::ServeHttp(server, [&cases](const std::string& line) {
        for (const auto& c : cases)
            if (line.starts_with(std::string("GET ") + c.Path + "/api/json/utc/now ")) return c.Reply;
        return support::Reply(404, "");
    });
    support::ErrorLog errors;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        errors.Infos.clear();
        // A fresh application per case drops the synchronised state and the subscribers of the
        // last one. Without this reset the assignment below would build the new application while
        // the old one still lived.
        app.reset();
        Results.clear();
        app = std::make_unique<engine::Application>(sim.Device);
        NetworkTimeHelper::OnNetworkTimeGet().Add(engine::Delegate<void(bool)>::Unowned(
            [this](bool trusted) { Results.push_back(trusted); }));
        NetworkTimeHelper::Configure({Base(server) + c.Path, "", 0});

        NetworkTimeHelper::InitNetworkTime(true);
        ASSERT_TRUE(WaitForAttempts(1));

        EXPECT_EQ(Results.front(), c.Expected.has_value());
        EXPECT_EQ(NetworkTimeHelper::IsSync(), c.Expected.has_value());
        // After a refused answer the clock must still give a time, namely the device's own. Whole
        // seconds are compared, as some milliseconds pass during the wait.
        const DateTime expected = c.Expected.value_or(DateTime::FromUnixMs(sim.Clock->UtcNowMs()));
        EXPECT_EQ(NetworkTimeHelper::GetTime().UnixSeconds(), expected.UnixSeconds());
        EXPECT_TRUE(std::ranges::any_of(errors.Infos, [&](const std::string& line) {
            return line.find("[NetworkTime]") != std::string::npos && line.find(c.Logged) != std::string::npos;
        })) << c.Logged;
    }
    // A server's bad answer is the network's fault, not the game's: no error line.
    EXPECT_TRUE(errors.Lines.empty()) << errors.Lines.front();
}

TEST_F(TrustedClock, FallsBackToOneNtpQueryAndRunsOnRealTimeAfterwards) {
    // Outlives the responder, whose handler appends to it. The list shows both what was sent and
    // how often.
    std::vector<std::string> requests;
    LoopbackServer ntp(SOCK_DGRAM);
    // Nothing listens for TCP on the responder's port number: the web request is refused.
    const std::string refused = Base(ntp);
    support::ServeUdp(ntp, [&requests](const std::string& request) {
        requests.push_back(request);
        return NtpAnswer(kNtp2024, 0x8000'0000u);  // half a second
    });
    NetworkTimeHelper::Configure({refused, "127.0.0.1", ntp.Port});

    NetworkTimeHelper::InitNetworkTime(true);
    ASSERT_TRUE(WaitForAttempts(1));

    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], NetworkTimeHelper::NtpRequest());
    EXPECT_EQ(requests[0].size(), 48u);
    // Binary 00 100 011: version 4, mode 3 (client).
    EXPECT_EQ(requests[0][0], 0x23);
    EXPECT_TRUE(Results.front());
    EXPECT_TRUE(NetworkTimeHelper::IsSync());
    const DateTime synced = NetworkTimeHelper::GetTime();
    EXPECT_NEAR(static_cast<double>((synced - At(2024, 1, 1)).TotalMilliseconds()), 500.0, 50.0);

    // Moving the device's clock back changes nothing; real time since the answer does.
    sim.Clock->SetUtcMs(kDeviceStartMs - 86'400'000);
    // A hundred frames of 0.1 s make the 10 s expected below, although the device's clock has just
    // lost a day.
    for (int i = 0; i < 100; ++i) Frame(0.1);
    EXPECT_NEAR((NetworkTimeHelper::GetTime() - synced).TotalSeconds(), 10.0, 0.05);

    // A synchronised clock answers later attempts at once and asks no one.
    NetworkTimeHelper::InitNetworkTime(true);
    // No frame has run since the call, so the listener was told inside InitNetworkTime itself.
    EXPECT_EQ(Results.size(), 2u);
    EXPECT_TRUE(Results.back());
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(TrustedClock, AShortOrSilentNtpAnswerEndsTheAttemptUntrusted) {
    LoopbackServer shortServer(SOCK_DGRAM);
    // One byte short of a packet that would otherwise be believed.
    support::ServeUdp(shortServer, [](const std::string&) { return NtpAnswer(kNtp2024).substr(0, 47); });
    NetworkTimeHelper::Configure({"", "127.0.0.1", shortServer.Port});
    NetworkTimeHelper::InitNetworkTime(true);
    ASSERT_TRUE(WaitForAttempts(1));
    EXPECT_FALSE(Results.back());

    LoopbackServer silent(SOCK_DGRAM);
    support::ServeUdp(silent, [](const std::string&) { return std::string(); });
    NetworkTimeHelper::Configure({"", "127.0.0.1", silent.Port});
    NetworkTimeHelper::InitNetworkTime(true);
    // Results still holds the first server's failure, hence a count of two.
    ASSERT_TRUE(WaitForAttempts(2));
    EXPECT_FALSE(Results.back());
    EXPECT_FALSE(NetworkTimeHelper::IsHaveNotCheatedTime());
    EXPECT_FALSE(NetworkTimeHelper::IsRequestInProcess());
}

TEST(NtpAnswer, IsCheckedBeforeItIsBelieved) {
    struct Case {
        const char* Name;
        std::string Bytes;
        std::optional<DateTime> Expected;
    };
    // Refusals are a wrong length, mode, leap bits, stratum or time. 0xE4 sets both leap bits,
    // NTP's sign for an unsynchronised clock. The 32 bit seconds wrap on 2036-02-07 at 06:28:16,
    // so a small count such as 366 days is read from that moment and not from 1900. 3'786'825'599
    // is 2019-12-31T23:59:59, one second before the earliest year accepted.
    const std::vector<Case> cases = {
        {"2024", NtpAnswer(kNtp2024), At(2024, 1, 1)},
        {"next era after 2036", NtpAnswer(86'400u * 366), *DateTime::FromCivil(2036, 2, 7, 6, 28, 16) + TimeSpan::FromDays(366)},
        {"long packet", NtpAnswer(kNtp2024) + std::string(20, 'x'), At(2024, 1, 1)},
        {"short packet", NtpAnswer(kNtp2024).substr(0, 47), std::nullopt},
        {"client mode", NtpAnswer(kNtp2024, 0, 0x23), std::nullopt},
        {"clock not synchronised", NtpAnswer(kNtp2024, 0, 0xE4), std::nullopt},
        {"kiss of death", NtpAnswer(kNtp2024, 0, 0x24, 0), std::nullopt},
        {"stratum 16", NtpAnswer(kNtp2024, 0, 0x24, 16), std::nullopt},
        {"no transmit time", NtpAnswer(0), std::nullopt},
        {"before 2020", NtpAnswer(3'786'825'599u), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(NetworkTimeHelper::ParseNtpAnswer(c.Bytes), c.Expected);
    }
}

TEST_F(TrustedClock, OneAttemptAtATimeAndOneRetryChain) {
    // Atomic because the server's handler counts while the test body reads.
    std::atomic<int> webRequests = 0;
    LoopbackServer server(SOCK_STREAM);
    support::ServeHttp(server, [&webRequests](const std::string&) {
        // The first answer is slow enough for more requests to meet it in flight.
        if (++webRequests == 1) std::this_thread::sleep_for(std::chrono::milliseconds(150));
        // Holds no time, so every attempt fails and the retry chain keeps going.
        return support::Reply(200, "{}");
    });
    NetworkTimeHelper::Configure({Base(server), "", 0});

    // Forced requests while one waits for its answer join it.
    NetworkTimeHelper::InitNetworkTime(true);
    NetworkTimeHelper::InitNetworkTime(true);
    NetworkTimeHelper::GetTime(true);
    ASSERT_TRUE(WaitForAttempts(1));
    EXPECT_EQ(webRequests, 1);
    EXPECT_EQ(Results.size(), 1u);

    // The retries come every 1.5 s of game time, one chain however often it was asked.
    Results.clear();
    for (double until : {1.6, 3.2}) {
        while (app->Clock().UnscaledSinceStart < until) Frame(0.05);
        ASSERT_TRUE(WaitForAttempts(Results.size() + 1, 2));
    }
    // Another 0.2 s of game time and a real pause give a second chain the chance to show itself.
    // The next rightful retry is still more than a second away.
    for (int i = 0; i < 20; ++i) Frame(0.01);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Frame(0.01);
    EXPECT_EQ(Results.size(), 2u);
    EXPECT_EQ(webRequests, 3);
}

TEST_F(TrustedClock, AnUnforcedRequestWithinOneAndAHalfSecondsIsRefused) {
    NetworkTimeHelper::Configure({});
    // Takes the run past the 1.5 s limit, so that the first unforced request below isn't the one
    // refused.
    for (int i = 0; i < 100; ++i) Frame(0.02);  // two seconds into the run

    NetworkTimeHelper::InitNetworkTime(false);
    ASSERT_EQ(Results.size(), 1u);  // no source: the attempt ends at once
    NetworkTimeHelper::InitNetworkTime(false);
    EXPECT_EQ(Results.size(), 1u);
    EXPECT_TRUE(NetworkTimeHelper::IsRequestInProcess());

    // A forced one is not held back.
    NetworkTimeHelper::InitNetworkTime(true);
    EXPECT_EQ(Results.size(), 2u);
}

TEST_F(TrustedClock, RetriesComeEveryOneAndAHalfSecondsWhateverTheFrameTime) {
    // Each step divides 1.5 s evenly on paper (90, 75, 30, 15 and 5 frames), so a retry falls due
    // exactly on a frame, where summed doubles may land a hair short.
    for (double step : {1.0 / 60, 0.02, 0.05, 0.1, 0.3}) {
        SCOPED_TRACE(step);
        app.reset();
        Results.clear();
        app = std::make_unique<engine::Application>(sim.Device);
        NetworkTimeHelper::OnNetworkTimeGet().Add(engine::Delegate<void(bool)>::Unowned(
            [this](bool trusted) { Results.push_back(trusted); }));
        NetworkTimeHelper::Configure({});  // no source: every attempt fails at once
        NetworkTimeHelper::InitNetworkTime(true);
        while (app->Clock().UnscaledSinceStart < 6.1) Frame(step);
        // At 0, 1.5, 3, 4.5 and 6 s; a retry refused by a rounding would wait until the next one.
        EXPECT_EQ(Results.size(), 5u);
    }
}

TEST_F(TrustedClock, ASilentNetworkIsLoggedOnceAMinuteNotEveryAttempt) {
    // Nothing listens on the port any more: each attempt is refused by the web service and then by NTP.
    std::uint16_t port = 0;
    {
        // The server only reserves a free port number; leaving the block closes it.
        LoopbackServer closed(SOCK_DGRAM);
        port = closed.Port;
    }
    NetworkTimeHelper::Configure({"http://127.0.0.1:" + std::to_string(port), "127.0.0.1", port});
    support::ErrorLog log;
    NetworkTimeHelper::InitNetworkTime(true);
    const auto clockLines = [&log] {
        return std::ranges::count_if(log.Infos, [](const std::string& l) { return l.starts_with("[NetworkTime]"); });
    };
    // Some forty attempts in a minute of play.
    while (app->Clock().UnscaledSinceStart < 59) {
        Frame(0.25);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Game time runs far ahead of real time here, and a refusal takes real time to arrive, so the
    // bound is well below forty.
    EXPECT_GE(Results.size(), 10u);
    // The run stops at 59 s, inside the minute, so a second line would mean the limit failed. The
    // one line must name both sources.
    ASSERT_EQ(clockLines(), 1);
    EXPECT_NE(log.Infos.front().find("the web service did not answer"), std::string::npos);
    EXPECT_NE(log.Infos.front().find("the time server did not answer"), std::string::npos);
}

TEST_F(TrustedClock, RestoresTheSavedTimeWhenWallClockAndUptimeMovedAlike) {
    struct Case {
        const char* Name;
        std::int64_t WallNow;
        std::uint32_t UptimeNowMs;
        bool Trusted;
    };
    // The saved state is wall 1'000'000 s, uptime 5'000 s and trusted time 2'000'000 s. In the
    // first case the wall clock moved 100 s and uptime 104 s: 4 s apart is accepted, 5 s is not.
    // In the last both moved back by 100 s; they agree, yet time can't run backwards, so it is
    // refused.
    const std::vector<Case> cases = {
        {"4 s apart", 1'000'100, 5'104'000, true},
        {"5 s apart", 1'000'100, 5'105'000, false},
        {"rebooted", 1'000'100, 90'000, false},
        {"both went back", 999'900, 4'900'000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        app.reset();
        app = std::make_unique<engine::Application>(sim.Device);
        sim.Clock->SetUtcMs(c.WallNow * 1000);
        sim.Clock->SetUptimeMs(c.UptimeNowMs);

        EXPECT_EQ(NetworkTimeHelper::CheckIsSystemHaveValidTime(1'000'000, 5'000, 2'000'000), c.Trusted);

        EXPECT_EQ(NetworkTimeHelper::IsHaveNotCheatedTime(), c.Trusted);
        // A restored time is trusted but doesn't count as synchronised with the network.
        EXPECT_FALSE(NetworkTimeHelper::IsSync());
        if (c.Trusted) {
            // 2'000'000 plus the 104 s of uptime, not the 100 s of the wall clock.
            EXPECT_EQ(NetworkTimeHelper::GetTime().UnixSeconds(), 2'000'104);
        }
    }
}
