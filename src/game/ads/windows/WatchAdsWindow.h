#pragma once
#include "engine/core/Ref.h"
#include "game/ads/video/AdsOfferType.h"
#include "game/ads/windows/WatchAdsBaseWindow.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/rewards/RewardEntities.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Tessarn::PopupSystem {

/// What the watch-ads window offers: the reward of one video and the offer it belongs to.
struct WatchAdsWindowArgs {
    engine::Shared<Tessarn::CurrencyRewardEntity> CurrencyRewardEntity;
    Tessarn::AdsOfferType AdsOfferType = Tessarn::AdsOfferType::RichGuySoftCurrency;
};

/// The VIP patron's window: a donation in one currency for one video. While it is open the timers
/// of the offers hold; watching asks the patron's offer for its video, skipping withdraws the offer,
/// hiding leaves it standing on the HUD.
class WatchAdsWindow : public WatchAdsBaseWindow {
    ENGINE_CLASS(WatchAdsWindow, WatchAdsBaseWindow)
public:
    static constexpr const char* SoftCurrencyFontCode = "<sprite=1>";
    static constexpr const char* HardCurrencyFontCode = "<sprite=3>";
    static constexpr const char* VolunteerCurrencyFontCode = "<sprite=2>";

    static void Describe(engine::ClassBuilder<WatchAdsWindow>& c);

    PopupType Type() const override { return PopupType::WatchAdsWindow; }

    /// The video could not be shown: the error pops up, then the window closes.
    void ShowError();

protected:
    void OnShow(const PopupArgs& args) override;
    void OnHide() override;
    void OnWatchAdsClicked() override;
    void OnSkipAdsClicked() override;
    void OnHideButtonClicked() override;

private:
    void ShowTexts();

    engine::Ref<engine::Label> _rewardCurrencyText;
    engine::Ref<engine::Label> _donationTitle;
    engine::Ref<engine::Label> _donationDescr;
    engine::Ref<engine::GameObject> _errorMessage;
    engine::Ref<engine::GameObject> _softCurrencyIcon;
    engine::Ref<engine::GameObject> _hardCurrencyIcon;
    engine::Ref<engine::GameObject> _volunteerCurrencyIcon;
    engine::Ref<engine::GameObject> _noLimitsCaption;
    CurrencyType _currencyType = CurrencyType::Soft;
    WatchAdsWindowArgs _args;
};

}  // namespace Tessarn::PopupSystem
