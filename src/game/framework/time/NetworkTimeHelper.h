#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Multicast.h"
#include "game/framework/time/DateTime.h"

namespace platform {
struct HttpResponse;
}

namespace Tessarn {

/// Where the trusted clock asks for the time. No public address is built in: an empty web address
/// or NTP host turns that source off.
struct NetworkTimeSettings {
    static constexpr std::string_view kWebPath = "/api/json/utc/now";
    static constexpr std::uint16_t kDefaultNtpPort = 123;

    /// Base address of the world-clock service ("http://host[:port]"); the request goes to kWebPath under it.
    std::string WebAddress;
    std::string NtpHost;
    std::uint16_t NtpPort = kDefaultNtpPort;

    /// Both sources on one host: "http://<host>" and NTP on the standard port.
    static NetworkTimeSettings ForHost(std::string_view host);
};

/// The trusted clock: the UTC time from the network, kept running on the real-time counter since
/// the game started, and whether it can be trusted. Time-gated rewards read it so that moving the
/// device's clock earns nothing. Process-wide; the state lives in the current application.
///
/// One attempt is in flight at a time and one retry chain runs (every 1.5 s of scaled time while
/// not synchronised). The web service is asked first (10 s time-out) and one NTP query follows
/// (2 s); both run off the main thread and answer on it.
class NetworkTimeHelper {
public:
    static constexpr float kRetrySeconds = 1.5f;
    static constexpr int kWebTimeoutMs = 10'000;
    static constexpr int kNtpTimeoutMs = 2'000;
    static constexpr std::size_t kMaxWebBodyBytes = 64 * 1024;
    static constexpr std::size_t kNtpPacketBytes = 48;

    static void Configure(NetworkTimeSettings settings);
    static const NetworkTimeSettings& Settings();

    /// While trusted: the synchronised time run on since; otherwise the device's UTC time, and an
    /// attempt is requested when none is. Never fails.
    static DateTime GetTime(bool force = false);
    /// GetTime plus the device's local offset measured at the last request.
    static DateTime GetLocalTime();
    static bool IsHaveNotCheatedTime();
    /// A network source answered during this run.
    static bool IsSync();
    static bool IsRequestInProcess();
    /// Told at the end of every attempt, with IsHaveNotCheatedTime.
    static engine::Multicast<bool>& OnNetworkTimeGet();

    /// Requests an attempt and keeps retrying while not synchronised.
    static void InitNetworkTime(bool force);
    /// Restores the trusted time saved by the previous run when the wall clock and the uptime
    /// counter moved alike since (within 4 s) and neither went back.
    static bool CheckIsSystemHaveValidTime(std::int32_t unixTime, std::int32_t progressDataEnvironmentTicks,
                                           std::int32_t generalStatisticCurrentNetworkTime);
    /// Device uptime in whole seconds, from its 32-bit millisecond counter.
    static std::int32_t GetNativeTimeSecond();

    /// The accepted answers: status 200, at most 64 KiB, a `currentDateTime` with a zone marker in
    /// the years 2020 to 2100. None otherwise.
    static std::optional<DateTime> ParseWebAnswer(const platform::HttpResponse& response);
    /// A server answer (mode 4, leap indicator not 3, stratum 1 to 15) with a non-zero transmit
    /// time in the years 2020 to 2100; times before 2036's rollover belong to the next era.
    static std::optional<DateTime> ParseNtpAnswer(std::string_view bytes);
    static std::string NtpRequest();
};

}  // namespace Tessarn
