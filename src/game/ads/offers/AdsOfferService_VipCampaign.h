#pragma once
#include <cstdint>
#include <set>
#include <string_view>

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class AdsService;
class GameStatisticService;
class ProgressSurfingService;
struct EventProgressLoaded;
struct EventRequestShowAdOfferWindow;
struct EventRequestVipCampaignOffer;

/// The VIP campaign: a bank of boosted-income time. Each watched video adds a fixed number of
/// minutes up to a cap; the time runs down by the wall clock, also while the game is closed.
class AdsOfferService_VipCampaign : public Service {
public:
    void Init() override;
    void Update(float deltaTime, float totalTime) override;

    /// The earnings bonus while any time is left in the bank, else 0.
    float CurrentExtraMultiplier() const;
    /// Seconds left in the bank, never below 0.
    float VipCampaignLeftTime() const { return _vipCampaignLeftTime; }
    /// Values at or below 0 empty the bank; the view state and the listeners hear the new value.
    void SetVipCampaignLeftTime(float value);
    /// The extra income fraction while time is left (0.5 is +50 %).
    float VipCampaignEarningsBonusMult() const { return _vipCampaignEarningsBonusMult; }
    std::int32_t VipCampaignMinutesPerAds() const;
    std::int32_t VipCampaignSecondsPerAds() const { return VipCampaignMinutesPerAds() * 60; }
    std::int32_t VipCampaignMaxMinutes() const;
    /// A video may be offered now: the bank has room for at least half a video's time.
    bool CanOffer() const { return _canOffer; }
    void SetCanOffer(bool value);

    /// Adds `bonusTime` seconds to the bank, up to its cap, and restarts the countdown from now.
    void ApplyBonus(float bonusTime);

    /// Raised with the time left in seconds whenever it is assigned.
    engine::Multicast<float> OnVipCampaignLeftTime;

private:
    void OnProgressLoaded(const EventProgressLoaded& e);
    void OnRequestOffer(const EventRequestVipCampaignOffer& e);
    void OnRequestShowAdOfferWindow(const EventRequestShowAdOfferWindow& e);
    void ReadMinutesPerAdsConfig();
    /// Takes the wall-clock seconds since the last step from the saved remaining time.
    void CalculateTime();
    void UseOffer();
    void FailVideoCallback();
    /// A whole number of minutes of the global economy; a missing, broken or negative value is
    /// logged once and counts as 0, which leaves the campaign without time to give.
    std::int32_t MinutesConstant(std::string_view key) const;
    void ReportBadConstant(std::string_view key, std::string_view message) const;

    AdsService* _adsService = nullptr;
    ProgressSurfingService* _progressSurfing = nullptr;
    GameStatisticService* _generalStatisticService = nullptr;
    bool _canOffer = false;
    float _vipCampaignLeftTime = 0;
    std::int32_t _lastCalculatedTime = 0;
    float _vipCampaignEarningsBonusMult = 0;
    mutable std::set<std::string_view> _reportedConstants;
};

}  // namespace Tessarn
