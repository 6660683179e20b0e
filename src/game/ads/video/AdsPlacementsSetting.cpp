/*
 * Registers the fields of the placement, the caps record and the ads settings with the class
 * builder, and builds the list of placements that the ads service searches by name.
 */
#include "game/ads/video/AdsPlacementsSetting.h"

#include "game/ads/video/AdsCapData.h"
#include "game/ads/video/AdsSettings.h"

namespace Tessarn {

void AdsPlacementsSetting::Describe(engine::ClassBuilder<AdsPlacementsSetting>& c) {
    c.Field<&AdsPlacementsSetting::Placement>("Placement")
        .Field<&AdsPlacementsSetting::MaxCap>("MaxCap")
        .Field<&AdsPlacementsSetting::AdsOfferType>("AdsOfferType");
}

void AdsCapData::Describe(engine::ClassBuilder<AdsCapData>& c) {
    c.Field<&AdsCapData::LastUpdateDate>("LastUpdateDate").Field<&AdsCapData::AdsPlacementsSettings>("AdsPlacementsSettings");
}

const std::vector<AdsPlacementsSetting>& AdsSettings::AdsPlacements::AdsPlacementsSettings() const {
    // An empty list means not built yet. The entries are copies, so the five fields must have
    // their final values before the first call; a later change to them does not reach the list.
    if (_list.empty()) _list = {VipCampaignOffer, RichGuyOfferSC, RichGuyOfferHC, RichGuyOfferVL, DoubleOfflineIncome};
    return _list;
}

void AdsSettings::AdsPlacements::Describe(engine::ClassBuilder<AdsPlacements>& c) {
    c.Field<&AdsPlacements::RichGuyOfferSC>("RichGuyOfferSC")
        .Field<&AdsPlacements::RichGuyOfferHC>("RichGuyOfferHC")
        .Field<&AdsPlacements::RichGuyOfferVL>("RichGuyOfferVL")
        .Field<&AdsPlacements::VipCampaignOffer>("VipCampaignOffer")
        .Field<&AdsPlacements::DoubleOfflineIncome>("DoubleOfflineIncome");
}

void AdsSettings::Describe(engine::ClassBuilder<AdsSettings>& c) { c.Field<&AdsSettings::Placements>("Placements"); }

}  // namespace Tessarn
