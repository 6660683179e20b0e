#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/core/Ref.h"
#include "game/ads/offers/OfferTime.h"
#include "game/economy/CurrencyType.h"
#include "game/framework/services/Service.h"
#include "game/framework/time/TimeSpan.h"

namespace Tessarn {

class GameTimeService;
class LocationLoadService;
class ProgressStorageService;
class TutorialSystem;
struct EventAdSkippedByUser;
struct EventAdsOfferUsed;
struct EventLocationLoaded;
struct EventLocationUnloaded;
struct EventRequestOfferHideBlock;
struct EventTutorialModuleChanged;

/// Where a currency's offer timing comes from: global economy constants, with the designer's
/// values standing in when one is missing or malformed.
struct OfferTimingConstants {
    std::string_view StartDelayKey;
    std::int32_t DefaultStartDelaySeconds = 0;
    /// A JSON array [low, high]: intervals are drawn from low (included) to high (excluded).
    std::string_view IntervalKey;
    std::int32_t DefaultIntervalLow = 0;
    std::int32_t DefaultIntervalHigh = 0;
    std::string_view WaitingDurationKey;
    std::int32_t DefaultWaitingSeconds = 0;
};

/// The timed ad offer of one currency: after a start delay or a random interval an offer stands on
/// the HUD, and it is withdrawn after a waiting duration, when its video was watched or when the
/// player skips it. Both timers run on the game's real-time seconds and wait while a source holds them.
class BaseCurrencyAdsService : public Service {
public:
    ~BaseCurrencyAdsService() override;

    void Init() override;

    virtual Tessarn::CurrencyType CurrencyType() const = 0;
    virtual void OnAdsOfferUsed(const EventAdsOfferUsed& e);
    /// Durations in whole seconds, read from the constants on every use.
    virtual std::int32_t StartAdsInterval() const;
    /// The scheduling stops while ProgressShownAds is not below it. By default nothing is counted:
    /// -1 is always below 0, so the offers never stop.
    virtual std::int32_t AdsCountPerDay() const { return 0; }
    virtual std::int32_t ProgressShownAds() const { return -1; }
    /// A fresh draw on every call.
    virtual std::int32_t TimeBetweenOffers() const;
    virtual std::int32_t TimeToHideOffer() const;

    bool IsOfferHidingBlocked() const { return !_offerHideBlockers.empty(); }
    const OfferTime& HideOfferTime() const { return _hideOfferTime; }
    const OfferTime& NextOfferTime() const { return _nextOfferTime; }

protected:
    explicit BaseCurrencyAdsService(const OfferTimingConstants& timing) : _timing(timing) {}

    void SetNextOfferTime(std::optional<std::int32_t> customInterval = std::nullopt);
    void SetHideOfferTime();
    void ShowOffer(TimeSpan time);
    void HideOffer();

    /// A whole number from the global economy constant `key`; `fallback` (and one log
    /// line per key) when it is missing or not a whole number.
    std::int32_t ConstantInteger(std::string_view key, std::int32_t fallback) const;
    /// A draw from [low, high) of the interval constant `key`, a JSON array of two whole numbers;
    /// from the fallback range when it is missing or malformed.
    std::int32_t ConstantInterval(std::string_view key, std::int32_t fallbackLow, std::int32_t fallbackHigh) const;

    OfferTime _hideOfferTime;
    OfferTime _nextOfferTime;
    LocationLoadService* _locationService = nullptr;
    // A reference that knows when the clock is gone: the services are taken down in no fixed order.
    engine::Ref<GameTimeService> _gameTimeService;
    TutorialSystem* _tutorialSystem = nullptr;
    ProgressStorageService* _progressStorageService = nullptr;
    std::unordered_set<const void*> _offerHideBlockers;
    std::int32_t _prevShownAds = -1;

private:
    void OnRealTimeSecond(TimeSpan time);
    void OnLocationLoaded(const EventLocationLoaded& e);
    void OnLocationUnloaded(const EventLocationUnloaded& e);
    void OnTutorialModuleChanged(const EventTutorialModuleChanged& e);
    void OnAdSkippedByUser(const EventAdSkippedByUser& e);
    void OnRequestOfferHideBlock(const EventRequestOfferHideBlock& e);
    std::optional<std::string> GlobalConstant(std::string_view key) const;
    void ReportBadConstant(std::string_view key, const std::optional<std::string>& text, std::string_view expected,
                           std::string_view fallback) const;

    TimeSpan PastSeconds() const;

    OfferTimingConstants _timing;

    // Each bad constant is told once: they are read on every use, some every second.
    mutable std::unordered_set<std::string> _reportedConstants;
};

}  // namespace Tessarn
