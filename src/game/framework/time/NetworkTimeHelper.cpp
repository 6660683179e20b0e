/*
 * Keeps a UTC clock that no longer follows the device's date setting once a time has been
 * accepted. A request asks the web service first and falls back to an NTP query; an accepted
 * answer, or a time saved by an earlier run, is stored beside a reading of the real-time counter,
 * and later reads add the seconds counted since. Until then GetTime returns the device's time and
 * starts a request. The static methods share one state object held by the application, and a
 * self-renewing retry repeats requests until a network source answers.
 */
#include "game/framework/time/NetworkTimeHelper.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/time/WorldClockTime.h"
#include "platform/Platform.h"
#include "platform/RepeatedFailureLog.h"

namespace Tessarn {

namespace {

// 25,567 days of 86,400 s, subtracted to move a server's count onto the Unix epoch.
constexpr std::int64_t kNtpToUnixSeconds = 2'208'988'800;  // 1900-01-01 to 1970-01-01
constexpr std::int64_t kNtpEraSeconds = std::int64_t{1} << 32;
constexpr std::int32_t kRestoreToleranceSeconds = 4;

// Half-open: the last accepted moment is the end of 2100. Both parsers end with this check, so a
// well-formed answer with an absurd date is refused too.
bool InTrustedRange(DateTime t) {
    static const DateTime kFirst = *DateTime::FromCivil(2020, 1, 1);
    static const DateTime kEnd = *DateTime::FromCivil(2101, 1, 1);
    return t >= kFirst && t < kEnd;
}

DateTime DeviceUtcNow() { return DateTime::FromUnixMs(engine::Application::Current().Device().Time->UtcNowMs()); }

double RealTimeSinceStart() { return engine::Application::Current().Clock().UnscaledSinceStart; }

// The cast to unsigned char comes first because a signed char of 0x80 or more would spread its
// sign over the higher bytes. Bytes 00 00 01 02 give 258. The caller must have checked that four
// bytes exist from `at`.
std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

}  // namespace

/// The trusted clock's state for one application.
class NetworkTimeState : public engine::Lifetime {
public:
    // Made on first use and handed to the application, which owns it from then on; a new
    // application therefore starts with an unsynchronised clock.
    static NetworkTimeState& Current() {
        auto& app = engine::Application::Current();
        if (auto* state = app.Find<NetworkTimeState>()) return *state;
        return app.Install(std::make_unique<NetworkTimeState>());
    }

    NetworkTimeSettings Settings;
    // Set by Restore, for a network answer and for a saved time alike, and not taken back
    // afterwards.
    bool IsHaveNotCheatedTime = false;
    // Set by a network answer alone. A restored time leaves it false, so a running retry chain
    // goes on until a source confirms the time.
    bool IsSync = false;
    engine::Multicast<bool> OnNetworkTimeGet;
    // Meaningful only together with TimeInSyncWithNetworkMoment, the counter reading at which this
    // time held; Restore writes both.
    DateTime Time;
    double TimeInSyncWithNetworkMoment = 0;
    // Raised by each Request, even one that StartAttempt turns away; AttemptInFlight is raised
    // only when an attempt really begins.
    bool IsRequestInProcess = false;
    bool AttemptInFlight = false;
    double LastCallTime = 0;
    double LocalTimeShiftHours = 0;
    engine::RoutineHandle Retry;

    void Request(bool force);
    void Restore(DateTime time) {
        Time = time;
        TimeInSyncWithNetworkMoment = RealTimeSinceStart();
        IsHaveNotCheatedTime = true;
    }

private:
    void StartAttempt(bool force);
    void AskWeb();
    void OnWebAnswer(const platform::HttpResponse& response);
    void AskNtp();
    void OnNtpAnswer(const platform::UdpResponse& response);
    void Synchronise(DateTime time, std::string_view source);
    void FinishAttempt();
    void ScheduleRetry();
    void NoteFailure(std::string reason);

    /// What went wrong in the attempt under way, web and NTP together: one failure of the clock.
    std::string _attemptFailures;
    /// Retries repeat the same failures every 1.5 s for as long as the network is away.
    platform::RepeatedFailureLog _failures{"[NetworkTime] no trusted time", spdlog::level::info};
};

void NetworkTimeState::Request(bool force) {
    IsRequestInProcess = true;
    try {
        const auto& device = engine::Application::Current().Device();
        LocalTimeShiftHours = device.Time->LocalOffsetSeconds() / 3600.0;
        StartAttempt(force);
    } catch (const std::exception& error) {
        engine::Log::Warning("[NetworkTime] an attempt could not start: {}", error.what());
        // Without this release StartAttempt would turn away every later retry, as no answer is
        // coming to end the attempt.
        AttemptInFlight = false;
        OnNetworkTimeGet.Invoke(IsHaveNotCheatedTime);
    }
    // Reached after a failed start as well, so an exception does not break the retry chain.
    if (!IsSync) ScheduleRetry();
}

void NetworkTimeState::ScheduleRetry() {
    if (Retry.IsRunning()) return;
    Retry = RoutineHelper::After(NetworkTimeHelper::kRetrySeconds,
                                 engine::Delegate<void()>::Bound(engine::Ref<NetworkTimeState>(this), [this] {
                                     // This link ends here; the request starts the next one when still needed.
                                     Retry = {};
                                     // Retries also fire while an attempt waits, for example
                                     // during the 10 s web time-out; StartAttempt then does
                                     // nothing and Request only renews the chain.
                                     if (!IsSync) Request(false);
                                 }));
}

void NetworkTimeState::StartAttempt(bool force) {
    // One attempt at a time: the one in flight tells the listeners when it ends.
    if (AttemptInFlight) return;
    const double now = RealTimeSinceStart();
    // In whole milliseconds: a retry that comes exactly on time may find a difference a rounding
    // below the interval, and would then wait a whole second interval more.
    const auto sinceLastMs = std::llround((now - LastCallTime) * 1000.0);
    // LastCallTime starts at 0, so an unforced request 1.0 s after the start is turned away (1000
    // < 1500) and left to the retry. `force` skips this interval but not the check for an attempt
    // in flight.
    if (!force && sinceLastMs < std::llround(NetworkTimeHelper::kRetrySeconds * 1000.0)) return;
    LastCallTime = now;
    AttemptInFlight = true;
    // Once synchronised, a request causes no network traffic; it only tells the listeners again.
    if (IsSync) return FinishAttempt();
    AskWeb();
}

void NetworkTimeState::AskWeb() {
    // With both sources turned off the attempt runs straight through to FinishAttempt, with no
    // failure to log.
    if (Settings.WebAddress.empty()) return AskNtp();
    std::string url = Settings.WebAddress;
    while (!url.empty() && url.back() == '/') url.pop_back();
    // kWebPath begins with a slash, hence the trimming of the base address above.
    url += NetworkTimeSettings::kWebPath;
    engine::Ref<NetworkTimeState> self(this);
    engine::Application::Current().Device().Net->HttpGet(
        url, NetworkTimeHelper::kWebTimeoutMs, [self](platform::HttpResponse response) {
            // The answer may come after the state is gone; TryGet then yields nothing and the
            // answer is dropped.
            if (auto* state = self.TryGet()) state->OnWebAnswer(response);
        });
}

void NetworkTimeState::OnWebAnswer(const platform::HttpResponse& response) {
    // Synchronise has to run before FinishAttempt, which passes the trust flag on to the
    // listeners.
    if (auto time = NetworkTimeHelper::ParseWebAnswer(response)) {
        Synchronise(*time, "the web service");
        return FinishAttempt();
    }
    // These cases follow the order of ParseWebAnswer's own checks, so the logged reason is the one
    // that refused the answer. Each of them goes on to the NTP query.
    if (response.Status == 0) NoteFailure("the web service did not answer: " + response.Error);
    else if (response.Status != 200) NoteFailure("the web service answered status " + std::to_string(response.Status));
    else if (!response.Error.empty()) NoteFailure("the web service's answer was refused: " + response.Error);
    else if (response.Body.size() > NetworkTimeHelper::kMaxWebBodyBytes)
        NoteFailure("the web service's answer is larger than " +
                    std::to_string(NetworkTimeHelper::kMaxWebBodyBytes / 1024) + " KiB");
    else NoteFailure("the web service's answer held no usable time");
    AskNtp();
}

void NetworkTimeState::AskNtp() {
    if (Settings.NtpHost.empty()) return FinishAttempt();
    engine::Ref<NetworkTimeState> self(this);
    engine::Application::Current().Device().Net->UdpExchange(
        Settings.NtpHost, Settings.NtpPort, NetworkTimeHelper::NtpRequest(), NetworkTimeHelper::kNtpTimeoutMs,
        [self](platform::UdpResponse response) {
            if (auto* state = self.TryGet()) state->OnNtpAnswer(response);
        });
}

void NetworkTimeState::OnNtpAnswer(const platform::UdpResponse& response) {
    if (!response.Ok) {
        NoteFailure("the time server did not answer: " + response.Error);
    } else if (auto time = NetworkTimeHelper::ParseNtpAnswer(response.Bytes)) {
        Synchronise(*time, "the time server");
    } else {
        NoteFailure("the time server's answer was refused (" + std::to_string(response.Bytes.size()) + " bytes)");
    }
    // NTP is the last source, so the attempt ends here whether or not it gave a time.
    FinishAttempt();
}

void NetworkTimeState::Synchronise(DateTime time, std::string_view source) {
    Restore(time);
    IsSync = true;
    // A web failure noted before the time server succeeded is forgotten, otherwise FinishAttempt
    // would report the attempt as failed.
    _attemptFailures.clear();
    _failures.Succeeded();
    engine::Log::Info("[NetworkTime] synchronised with {}: {}", source, time.ToIso());
}

void NetworkTimeState::NoteFailure(std::string reason) {
    if (!_attemptFailures.empty()) _attemptFailures += "; ";
    _attemptFailures += reason;
}

void NetworkTimeState::FinishAttempt() {
    if (!_attemptFailures.empty()) {
        _failures.Failed(_attemptFailures, RealTimeSinceStart());
        _attemptFailures.clear();
    }
    // Both flags drop before the listeners run, so a listener may force a new attempt from inside
    // its call.
    AttemptInFlight = false;
    IsRequestInProcess = false;
    // Answers arrive from the main thread's queue, where a failing listener would end the frame.
    engine::Guarded("NetworkTime", "a listener of the trusted clock failed",
                    [this] { OnNetworkTimeGet.Invoke(IsHaveNotCheatedTime); });
}

NetworkTimeSettings NetworkTimeSettings::ForHost(std::string_view host) {
    NetworkTimeSettings settings;
    // No host leaves both sources off.
    if (host.empty()) return settings;
    settings.WebAddress = "http://" + std::string(host);
    settings.NtpHost = std::string(host);
    return settings;
}

// Starts no attempt. The addresses are read when each source is asked, so a change during an
// attempt can still affect its NTP half.
void NetworkTimeHelper::Configure(NetworkTimeSettings settings) { NetworkTimeState::Current().Settings = std::move(settings); }

const NetworkTimeSettings& NetworkTimeHelper::Settings() { return NetworkTimeState::Current().Settings; }

DateTime NetworkTimeHelper::GetTime(bool force) {
    const DateTime deviceNow = DeviceUtcNow();
    try {
        auto& state = NetworkTimeState::Current();
        // A time of 12:00:00 stored at counter 100 and read at 160.5 gives 12:01:00.5.
        if (state.IsHaveNotCheatedTime)
            return state.Time + TimeSpan::FromSeconds(RealTimeSinceStart() - state.TimeInSyncWithNetworkMoment);
        // Frequent callers would otherwise each make a new request while one is pending.
        if (!state.IsRequestInProcess) state.Request(force);
    } catch (const std::exception& error) {
        engine::Log::Warning("[NetworkTime] {}", error.what());
    }
    return deviceNow;
}

DateTime NetworkTimeHelper::GetLocalTime() {
    // The shift is fractional, so half-hour zones work: an offset of 19,800 s is 5.5 hours. It is
    // 0 until a request has measured it.
    return GetTime(false) + TimeSpan::FromHours(NetworkTimeState::Current().LocalTimeShiftHours);
}

bool NetworkTimeHelper::IsHaveNotCheatedTime() { return NetworkTimeState::Current().IsHaveNotCheatedTime; }
bool NetworkTimeHelper::IsSync() { return NetworkTimeState::Current().IsSync; }
bool NetworkTimeHelper::IsRequestInProcess() { return NetworkTimeState::Current().IsRequestInProcess; }
engine::Multicast<bool>& NetworkTimeHelper::OnNetworkTimeGet() { return NetworkTimeState::Current().OnNetworkTimeGet; }

void NetworkTimeHelper::InitNetworkTime(bool force) { NetworkTimeState::Current().Request(force); }

bool NetworkTimeHelper::CheckIsSystemHaveValidTime(std::int32_t unixTime, std::int32_t progressDataEnvironmentTicks,
                                                   std::int32_t generalStatisticCurrentNetworkTime) {
    // Zero or less means there is no saved trusted time to run on.
    if (generalStatisticCurrentNetworkTime <= 0) return false;
    // In 64 bits: saved values from a damaged file must not overflow.
    const std::int64_t uptimeDelta = std::int64_t{GetNativeTimeSecond()} - progressDataEnvironmentTicks;
    const std::int64_t wallDelta = DeviceUtcNow().UnixSeconds() - unixTime;
    // A clock or counter that went back would restore a time below the saved trusted one.
    if (uptimeDelta < 0 || wallDelta < 0) return false;
    // With the wall clock 3600 s ahead and the uptime 3598 s, the difference of 2 passes; 5 would
    // not. The saved time then advances by the uptime's 3598 s, not by the wall clock's figure.
    if (std::llabs(wallDelta - uptimeDelta) > kRestoreToleranceSeconds) return false;
    NetworkTimeState::Current().Restore(DateTime::FromUnixSeconds(generalStatisticCurrentNetworkTime + uptimeDelta));
    return true;
}

std::int32_t NetworkTimeHelper::GetNativeTimeSecond() {
    // The counter is read as the signed 32-bit milliseconds it is on the device.
    const auto ms = static_cast<std::int32_t>(engine::Application::Current().Device().Time->UptimeMs());
    // Cut toward zero: 59,999 ms gives 59. Past 2^31 ms, about 24.8 days, the value is negative,
    // and a comparison with a count saved before that is refused as having gone back.
    return static_cast<std::int32_t>(static_cast<float>(ms) / 1000.0f);
}

std::optional<DateTime> NetworkTimeHelper::ParseWebAnswer(const platform::HttpResponse& response) {
    if (response.Status != 200 || response.Body.size() > kMaxWebBodyBytes) return std::nullopt;
    const auto start = response.Body.find_first_not_of(" \t\r\n");
    // Blank bodies and JSON that is not an object stop here.
    if (start == std::string::npos || response.Body[start] != '{') return std::nullopt;
    // Broken text from a server is refused quietly here: the retries would repeat its log line.
    if (!nlohmann::json::accept(response.Body)) return std::nullopt;
    WorldClockTime answer;
    engine::JsonOptions options;
    options.Strict = false;
    if (!engine::ReadJson(response.Body, [&](engine::Archive& a) { engine::Serialize(a, answer); }, options,
                          "the world clock's answer")
             .Parsed)
        return std::nullopt;
    auto time = DateTime::ParseIsoUtc(answer.currentDateTime);
    if (!time || !InTrustedRange(*time)) return std::nullopt;
    return time;
}

std::optional<DateTime> NetworkTimeHelper::ParseNtpAnswer(std::string_view bytes) {
    if (bytes.size() < kNtpPacketBytes) return std::nullopt;
    const auto first = static_cast<unsigned char>(bytes[0]);
    // The top two bits are the leap indicator and the low three the mode; the version between them
    // is not checked. 0x24 reads as leap 0, mode 4.
    const unsigned leap = first >> 6;
    const unsigned mode = first & 0x07;
    const auto stratum = static_cast<unsigned char>(bytes[1]);
    if (mode != 4 || leap == 3 || stratum < 1 || stratum > 15) return std::nullopt;
    // The transmit time fills bytes 40 to 47, whole seconds first, which the length check above
    // guarantees are present.
    const std::uint32_t seconds = BigEndian32(bytes, 40);
    const std::uint32_t fraction = BigEndian32(bytes, 44);
    if (seconds == 0 && fraction == 0) return std::nullopt;
    // Era 0 ends in 2036; a small count of seconds is the next era, not 1900.
    std::int64_t sinceNtpEpoch = seconds;
    // 3,913,056,000 has its top bit set and stays in era 0, giving 2024-01-01; a count of 0 with a
    // non-zero fraction lands in February 2036.
    if (seconds < 0x8000'0000u) sinceNtpEpoch += kNtpEraSeconds;
    // Rounds to the nearest millisecond: 0x80000000 gives 500. The largest fraction gives 1000,
    // which the sum below carries into the next second.
    const std::int64_t fractionMs = (std::int64_t{fraction} * 1000 + 2'147'483'647) / 4'294'967'295;
    const DateTime time = DateTime::FromUnixMs((sinceNtpEpoch - kNtpToUnixSeconds) * 1000 + fractionMs);
    if (!InTrustedRange(time)) return std::nullopt;
    return time;
}

std::string NetworkTimeHelper::NtpRequest() {
    std::string request(kNtpPacketBytes, '\0');
    request[0] = 0x23;  // leap indicator 0, version 4, mode 3 (client)
    return request;
}

}  // namespace Tessarn
