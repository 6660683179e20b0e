#pragma once
#include "engine/core/Ref.h"
#include "game/ads/video/AdsOfferType.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace Tessarn::PopupSystem {

/// What the watch-ads window offers: the reward of one video and the offer it belongs to.
struct WatchAdsWindowArgs {
    engine::Shared<Tessarn::CurrencyRewardEntity> CurrencyRewardEntity;
    Tessarn::AdsOfferType AdsOfferType = Tessarn::AdsOfferType::RichGuySoftCurrency;
};

/// The window in which the player accepts or skips an ad-funded offer.
class WatchAdsWindow : public AbstractPopupBase {
    ENGINE_CLASS(WatchAdsWindow, AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<WatchAdsWindow>& c);

    PopupType Type() const override { return PopupType::WatchAdsWindow; }
    bool IsBackButtonAvailable() const override { return true; }

    /// The video could not be shown: the error animation plays, then the window closes.
    void ShowError();
};

}  // namespace Tessarn::PopupSystem
