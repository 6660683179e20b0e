/*
 * Turns play time, tutorial progress, watched videos, retention, purchases and ad revenue into
 * JSON lines of a local report file. PreInit creates the file, then Init finds the services and
 * subscribes the handlers, while the public Track methods are called directly. Named events meet
 * in TrackEvent, which checks consent, builds the record and passes it to Write; TrackAdRevenue
 * and UpdateConversionValue make the same check and build lines of their own. The last seen
 * session count, the last milestone and the session parameters are held in memory only.
 */
#include "game/analytics/outlets/AdjustEventService.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "game/ads/offers/AdOfferEvents.h"
#include "game/analytics/consent/GDPRService.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/progression/tutorial/TutorialEvents.h"
#include "platform/Platform.h"
#include "platform/ReportFile.h"

namespace Tessarn {

namespace {
constexpr const char* kRegistrationDay = "RegistrationDay";
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr std::array<std::int64_t, 12> kRetentionDays{0, 1, 2, 3, 4, 5, 6, 7, 14, 30, 60, 90};
// Must ascend from 0, the value a session restarts at; 0 itself is not reported.
constexpr std::array<std::int32_t, 7> kPlayTimeMilestones{0, 5, 10, 15, 30, 45, 60};
/// The watched-video counts (before this video is counted) that have a milestone of their own.
constexpr std::array<std::int32_t, 8> kWatchedMilestones{0, 4, 9, 14, 19, 24, 29, 39};
/// Session parameters that identify the player or the device: written by name, never by value.
constexpr std::array<std::string_view, 4> kIdentifiers{"UserId", "gps_adid", "adid", "idfa"};

// ordered_json keeps the parameters in the order given; a repeated name keeps its first place and
// takes the last value.
nlohmann::ordered_json ParameterObject(const AdjustEventService::Parameters& parameters) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : parameters) object[name] = value;
    return object;
}

std::string Token(const std::string& role) {
    const auto* settings = Get::Settings();
    return settings ? settings->Analytics.TokenOf(role) : std::string();
}
}  // namespace

AdjustEventService::AdjustEventService() = default;
AdjustEventService::~AdjustEventService() = default;

bool AdjustEventService::OwnsAdsOff() {
    const auto& owned = Get::ViewVars().ActiveManagerOffers.Value();
    return owned && std::find(owned->begin(), owned->end(), ManagerOfferType::AdsOff) != owned->end();
}

void AdjustEventService::PreInit(EventVariable<int>& lockInteger) {
    Service::PreInit(lockInteger);
    // Stays empty without an application or a data device. The report file object is created
    // either way, so _file is null only before PreInit.
    std::string folder;
    if (engine::Application::Exists())
        if (auto* data = engine::Application::Current().Device().Data.get()) folder = data->Path();
    _file = std::make_unique<platform::ReportFile>(folder, kFileName);
}

void AdjustEventService::Init() {
    _progressSurfing = Get::Service<ProgressSurfingService>();
    _gameStatisticService = Get::Service<GameStatisticService>();
    _gameTimeService = Get::Service<GameTimeService>();
    // Checks run on game hours, so a milestone is reported at the first game hour after it is
    // passed, not at the minute itself.
    if (auto* clock = _gameTimeService.TryGet()) clock->OnGameTimeHour.Add<&AdjustEventService::OnGameHour>(this);
    Subscribe<EventRWWatched>(engine::Bind<&AdjustEventService::OnRWWatched>(this));
    Subscribe<EventTutorialModuleCompleted>(engine::Bind<&AdjustEventService::OnTutorialModuleCompleted>(this));
}

std::int64_t AdjustEventService::EventsWritten() const { return _file ? _file->LinesWritten() : 0; }

// Counts full 24-hour spans, not calendar dates: registered at 23:00 and back at 01:00 is 7200
// seconds, which is day 0; 86400 seconds is day 1.
std::int64_t AdjustEventService::RetentionDays(std::int64_t registrationUnixSeconds, std::int64_t nowUnixSeconds) {
    // Integer division drops the fraction toward zero, as the days are counted.
    return (nowUnixSeconds - registrationUnixSeconds) / kSecondsPerDay;
}

// Climbs the table one step at a time, each hit becoming the next step's starting point. With
// lastPeriod 5 and 16 minutes, 10 and 15 pass and 30 does not, giving {10, 15}. The comparison is
// strict, so exactly 10 minutes does not pass 10. A lastPeriod of 60, or one not in the table,
// gives an empty list.
std::vector<std::int32_t> AdjustEventService::PassedPlayTimeMilestones(std::int32_t lastPeriod, double minutes) {
    std::vector<std::int32_t> passed;
    for (std::size_t i = 0; i + 1 < kPlayTimeMilestones.size(); ++i) {
        if (lastPeriod != kPlayTimeMilestones[i] || !(minutes > kPlayTimeMilestones[i + 1])) continue;
        lastPeriod = kPlayTimeMilestones[i + 1];
        passed.push_back(lastPeriod);
    }
    return passed;
}

void AdjustEventService::OnGameHour(TimeSpan) {
    engine::Guarded("Attribution", "the play-time check failed", [this] { CheckPlayTime(); });
}

void AdjustEventService::CheckPlayTime() {
    auto* statistics = _gameStatisticService.TryGet();
    if (!statistics) return;
    const auto& general = statistics->GeneralStatistic();
    // A changed count means a new session. This call only resets the progress, and milestones are
    // looked at from the next game hour; the same happens on the first check of a run whose stored
    // count is not 0.
    if (general.SessionCount != _lastSessionCount) {
        _lastSessionCount = general.SessionCount;
        _lastSessionPeriod = 0;
        return;
    }
    const double minutes = (DateTimeUtils::GetCurrentDateTime() - general.SessionStartTime).TotalSeconds() / 60.0;
    for (const std::int32_t milestone : PassedPlayTimeMilestones(_lastSessionPeriod, minutes)) {
        // Stored before sending, so a milestone whose report throws is not sent again on the next
        // hour.
        _lastSessionPeriod = milestone;
        const std::string duration = std::to_string(milestone);
        // Each milestone gives two events: for 10 minutes, "play_time" with Duration 10 and then
        // "play_time_10".
        TrackEvent("play_time", {{"Duration", duration}}, {{"Duration", duration}});
        TrackEvent(fmt::format("play_time_{}", milestone));
    }
}

void AdjustEventService::OnTutorialModuleCompleted(const EventTutorialModuleCompleted& e) {
    const auto* settings = Get::Settings();
    if (settings && e.CompletedModuleId == settings->Gameplay.StartModule) TrackEvent("start_tutorial_done");
}

void AdjustEventService::OnRWWatched(const EventRWWatched&) {
    auto* statistics = _gameStatisticService.TryGet();
    if (!statistics || OwnsAdsOff()) return;
    // The counter is raised after the reward is handled, so the first video sees 0.
    const std::int32_t counter = statistics->GeneralStatistic().RewardedVideoCounter;
    const std::string count = std::to_string(counter);
    TrackEvent("video_watched", {{"RVCount", count}}, {{"RVCount", count}});
    // A counter of 4 is the fifth video and adds "video_watched_5"; a counter of 5 sends the
    // general event only.
    if (std::find(kWatchedMilestones.begin(), kWatchedMilestones.end(), counter) != kWatchedMilestones.end())
        TrackEvent(fmt::format("video_watched_{}", counter + 1));
}

void AdjustEventService::OnRWFired() {
    if (OwnsAdsOff()) return;
    TrackEvent("video_impression");
}

void AdjustEventService::TrackRetentionDay() {
    auto* surfing = _progressSurfing.TryGet();
    const auto progress = surfing ? surfing->Progress() : engine::Shared<PlayerProgressData>{};
    if (!progress) return;
    const auto registration = progress->ActionEventUnixTime.find(kRegistrationDay);
    if (registration == progress->ActionEventUnixTime.end()) {
        engine::Log::Warning("[Analytics] Progress ActionEventUnixTime has no \"{}\"; no retention day reported", kRegistrationDay);
        return;
    }

    const std::int64_t days = RetentionDays(registration->second, DateTimeUtils::GetCurrentTime());
    const std::string day = std::to_string(days);
    TrackEvent("retention", {{"RetentionDay", day}}, {{"RetentionDay", day}});
    // Day 14 adds "retention_day_14"; day 8 is reported by the general event alone.
    if (std::find(kRetentionDays.begin(), kRetentionDays.end(), days) != kRetentionDays.end())
        TrackEvent(fmt::format("retention_day_{}", days));
}

void AdjustEventService::TrackPurchase(const PurchasedProduct& product, const std::string& purchaseToken,
                                       const std::string& purchaseID) {
    engine::Log::Info("[Attribution] purchase {} {} {}", product.StoreId, product.Price, product.IsoCurrencyCode);
    TrackEvent("purchase_revenue", {{"item_id", product.StoreId}}, {}, Revenue{product.Price, product.IsoCurrencyCode},
               purchaseToken);
    // The product's own token stands for the event here; the role only names it in the record.
    if (!purchaseID.empty()) TrackEvent("product_purchase:" + purchaseID, {{"item_id", product.StoreId}});
}

void AdjustEventService::FirstTimePurchase(const std::string& purchaseID) {
    TrackEvent("first_purchase", {{"Purchase_ID", purchaseID}});
}

void AdjustEventService::TrackAdRevenue(const AdRevenueInfo& adInfo) {
    if (!GDPRService::IsReportingAllowed()) return;
    nlohmann::ordered_json line{{"adRevenue", "applovin_max_sdk"},
                                {"revenue", adInfo.Revenue},
                                {"currency", "USD"},
                                {"network", adInfo.NetworkName},
                                {"adUnit", adInfo.AdUnitIdentifier},
                                {"placement", adInfo.NetworkPlacement},
                                {"parameters", std::vector<std::string>(kIdentifiers.begin(), kIdentifiers.end())}};
    // The replace handler substitutes a replacement character for invalid UTF-8 in the ad texts,
    // where the default would throw and lose the record. Indent -1 keeps the record on one line.
    Write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void AdjustEventService::UpdateConversionValue(std::int32_t value) {
    if (!GDPRService::IsReportingAllowed()) return;
    Write(nlohmann::ordered_json{{"conversionValue", value}}.dump());
}

void AdjustEventService::AddSessionParameter(const std::string& name, const std::string& value) {
    // Each name is held once: a new value replaces the old one in place, and a new name goes to
    // the end.
    for (auto& [held, text] : _sessionParameters)
        if (held == name) return void(text = value);
    _sessionParameters.emplace_back(name, value);
}

void AdjustEventService::TrackEvent(const std::string& role, const Parameters& callback, const Parameters& partner,
                                    std::optional<Revenue> revenue, const std::string& transactionId) {
    // Checked before the trace is logged, so without consent the event leaves no line in the log
    // either.
    if (!GDPRService::IsReportingAllowed()) return;
    std::string trace;
    for (const auto& [name, value] : callback) trace += fmt::format("{}{}={}", trace.empty() ? "" : ", ", name, value);
    // The tripled braces print one literal pair around the trace, as in "video_watched
    // {RVCount=4}". Partner parameters do not appear in this log line.
    engine::Log::Info("[Attribution] {} {{{}}}", role, trace);
    nlohmann::ordered_json line{{"event", role}, {"token", Token(role)}};
    if (!callback.empty()) line["callback"] = ParameterObject(callback);
    if (!partner.empty()) line["partner"] = ParameterObject(partner);
    if (revenue) {
        line["revenue"] = revenue->Amount;
        line["currency"] = revenue->Currency;
    }
    if (!transactionId.empty()) line["transactionId"] = transactionId;
    nlohmann::ordered_json session = nlohmann::ordered_json::array();
    for (const auto& [name, value] : _sessionParameters) session.push_back(name);
    if (!session.empty()) line["session"] = std::move(session);
    Write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void AdjustEventService::Write(const std::string& line) {
    // Before PreInit there is no file and the line is dropped without a warning; a failed append
    // is logged and not retried.
    if (!_file || _file->Append(line)) return;
    engine::Log::Warning("[Attribution] {} could not be written; the record is lost", _file->CurrentPath());
}

}  // namespace Tessarn
