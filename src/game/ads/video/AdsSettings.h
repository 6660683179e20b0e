#pragma once
#include <vector>

#include "engine/core/Reflect.h"
#include "game/ads/video/AdsPlacementsSetting.h"

namespace Tessarn {

/// Rewarded-video placements and their daily caps. Part of the settings asset.
struct AdsSettings {
    struct AdsPlacements {
        AdsPlacementsSetting RichGuyOfferSC{"RewardedVideo_RichGuyOfferSC", AdsOfferType::RichGuySoftCurrency, -1};
        AdsPlacementsSetting RichGuyOfferHC{"RewardedVideo_RichGuyOfferHC", AdsOfferType::RichGuyHardCurrency, -1};
        AdsPlacementsSetting RichGuyOfferVL{"RewardedVideo_RichGuyOfferVL", AdsOfferType::RichGuyVoluntCurrency, -1};
        AdsPlacementsSetting VipCampaignOffer{"RewardedVideo_VipCampaignOffer", AdsOfferType::VipCampaign, -1};
        AdsPlacementsSetting DoubleOfflineIncome{"RewardedVideo_OfflineIncomeX2", AdsOfferType::OfflineIncomeX2, -1};

        /// The five, in the order VipCampaignOffer, RichGuyOfferSC, RichGuyOfferHC, RichGuyOfferVL,
        /// DoubleOfflineIncome; built on first use and then kept.
        const std::vector<AdsPlacementsSetting>& AdsPlacementsSettings() const;

        static void Describe(engine::ClassBuilder<AdsPlacements>& c);

    private:
        mutable std::vector<AdsPlacementsSetting> _list;
    };

    AdsPlacements Placements;

    static void Describe(engine::ClassBuilder<AdsSettings>& c);
};

}  // namespace Tessarn
