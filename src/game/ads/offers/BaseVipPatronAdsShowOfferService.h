#pragma once
#include <cstdint>
#include <string_view>

#include "game/ads/video/AdsOfferType.h"
#include "game/ads/video/AdsSettings.h"
#include "game/economy/CurrencyType.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class AdsService;
class CardBonusService;
class RewardArrayApplierService;
struct EventAdMakeOffer;
struct EventAdRequestOffer;
struct EventAdStopOffer;
struct EventLocationLoaded;
struct EventRequestShowAdOfferWindow;

/// A VIP patron offer: one currency donation, sized by the loaded location's progress and its
/// designer constants, paid for by one rewarded video. The timed offer of the same currency says
/// when it stands; the player opens it from the HUD.
class BaseVipPatronAdsShowOfferService : public Service {
public:
    ~BaseVipPatronAdsShowOfferService() override;

    void Init() override;

    bool CanOffer() const { return _canOffer; }
    /// Every assignment recomputes the donation.
    void SetCanOffer(bool value);
    float CurrentAdsReward() const { return _currentAdsReward; }
    void SetCurrentAdsReward(float value) { _currentAdsReward = value; }

    virtual Tessarn::AdsOfferType AdsOfferType() const = 0;
    /// The placement of the settings asset; none when the settings cannot be loaded.
    virtual const AdsPlacementsSetting* Placement() const = 0;
    virtual void OnEventLocationLoaded(const EventLocationLoaded& e);
    virtual void InitializeFormulaConstants(const EventLocationLoaded& e) = 0;
    virtual Tessarn::CurrencyType CurrencyType() const = 0;
    virtual void CalculateAdsReward() = 0;

protected:
    BaseVipPatronAdsShowOfferService() = default;

    /// The placement `member` of the settings asset; none when the settings cannot be loaded.
    static const AdsPlacementsSetting* SettingsPlacement(AdsPlacementsSetting AdsSettings::AdsPlacements::* member);
    /// The donation without campaign or card boosts: the shelter base plus the progress part, in
    /// whole units (ties to the even one).
    void CalculateWholeDonation();
    /// Reads the five constants under `prefix` ("Sc", "Hc", "Vc") from the event's economy.
    void ReadFormulaConstants(const EventLocationLoaded& e, std::string_view prefix);
    /// Stores a computed donation. One that is not a finite number (a negative exponent at
    /// progress 0) or is below 0 is logged and counts as 0: it must not pay out or take currency.
    void SetComputedReward(float value);
    /// The progress part of every donation: p^A x B + p x C, p being the location progress in per cent.
    float ProgressDonation() const;

    AdsService* _adsService = nullptr;
    CardBonusService* _cardBonusService = nullptr;
    bool _canOffer = false;
    float _currentAdsReward = 0;
    float _vipPatronParamA = 0;
    float _vipPatronParamB = 0;
    float _vipPatronParamC = 0;
    float _vipPatronShelterBase = 0;
    float _vipPatronCampaignAds = 0;

private:
    void OnMakeOffer(const EventAdMakeOffer& e);
    void OnStopOffer(const EventAdStopOffer& e);
    void OnRequestShowWindow(const EventRequestShowAdOfferWindow& e);
    void OnRequestOffer(const EventAdRequestOffer& e);
    void UseOffer();
    void FailVideoCallback();
    /// The donation as the whole amount that is shown and granted.
    std::int32_t WholeReward() const;
};

}  // namespace Tessarn
