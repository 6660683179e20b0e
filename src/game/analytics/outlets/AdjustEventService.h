#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/framework/time/TimeSpan.h"

namespace platform {
class ReportFile;
}

namespace Tessarn {

class GameStatisticService;
class GameTimeService;
class ProgressSurfingService;
struct EventRWWatched;
struct EventTutorialModuleCompleted;

/// The store's record of a purchased product, as the purchase reports read it.
struct PurchasedProduct {
    std::string StoreId;
    double Price = 0;
    std::string IsoCurrencyCode;
    std::string TransactionId;
};

/// What the ad mediation reports of one paid impression.
struct AdRevenueInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string NetworkPlacement;
    double Revenue = 0;
};

/// Turns game facts into install-attribution events: play-time milestones of a session, the end
/// of the start tutorial, watched videos and impressions, retention days, purchases and ad revenue.
/// On the desktop nothing leaves the machine: each event becomes one JSON line of
/// "attribution.jsonl" in the data folder (capped, one older file kept), only after consent while
/// analytics is enabled. Session parameters are held in memory; no identifier is written.
class AdjustEventService : public Service {
public:
    /// One event parameter: a name and its text.
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    static constexpr const char* kFileName = "attribution.jsonl";

    AdjustEventService();
    ~AdjustEventService() override;

    void PreInit(EventVariable<int>& lockInteger) override;
    void Init() override;

    /// The retention event with the whole days since registration, then that day's own event when
    /// the day is one of 0 to 7, 14, 30, 60 or 90. Sent at every session start, so a day may repeat.
    void TrackRetentionDay();
    /// Every completed purchase: its revenue event, then the product's own event when `purchaseID`
    /// (the product's attribution token) is not empty.
    void TrackPurchase(const PurchasedProduct& product, const std::string& purchaseToken, const std::string& purchaseID);
    /// A purchase while none had been counted yet.
    void FirstTimePurchase(const std::string& purchaseID);
    /// A rewarded-video impression; ad-free players report none.
    void OnRWFired();
    /// An ad-revenue record with the session's identifiers as parameters (held, not written).
    void TrackAdRevenue(const AdRevenueInfo& adInfo);
    /// The conversion value handed to the attribution SDK.
    void UpdateConversionValue(std::int32_t value);
    /// A value that travels with every later event. Identifiers are kept by name only in the file.
    void AddSessionParameter(const std::string& name, const std::string& value);
    /// The SDK's own device id and its advertising-id view: none on the desktop.
    std::string Adid() const { return {}; }
    std::string Idfa() const { return {}; }

    /// The player owns the ad-free manager: watched videos are no longer reported.
    static bool OwnsAdsOff();

    /// Play-time milestones: run on every game hour.
    void CheckPlayTime();

    /// Whole days from the registration moment to `nowUnixSeconds`, the fraction dropped.
    static std::int64_t RetentionDays(std::int64_t registrationUnixSeconds, std::int64_t nowUnixSeconds);
    /// The milestones (in minutes) that `minutes` of play passes beyond `lastPeriod`, in order.
    static std::vector<std::int32_t> PassedPlayTimeMilestones(std::int32_t lastPeriod, double minutes);

    /// The outlet's file, which the analytics debug window reads; none before PreInit.
    const platform::ReportFile* File() const { return _file.get(); }
    /// Events written to the file by this run.
    std::int64_t EventsWritten() const;

private:
    struct Revenue {
        double Amount = 0;
        std::string Currency;
    };
    void OnGameHour(TimeSpan);
    void OnRWWatched(const EventRWWatched& e);
    void OnTutorialModuleCompleted(const EventTutorialModuleCompleted& e);
    void TrackEvent(const std::string& role, const Parameters& callback = {}, const Parameters& partner = {},
                    std::optional<Revenue> revenue = {}, const std::string& transactionId = {});
    void Write(const std::string& line);

    std::unique_ptr<platform::ReportFile> _file;
    engine::Ref<ProgressSurfingService> _progressSurfing;
    engine::Ref<GameStatisticService> _gameStatisticService;
    engine::Ref<GameTimeService> _gameTimeService;
    Parameters _sessionParameters;
    std::int32_t _lastSessionCount = 0;
    std::int32_t _lastSessionPeriod = 0;
};

}  // namespace Tessarn
