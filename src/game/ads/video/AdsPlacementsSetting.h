#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Reflect.h"
#include "game/ads/video/AdsOfferType.h"

namespace Tessarn {

/// One rewarded-video placement: its name, how many videos of it may still be watched today
/// (negative: no cap) and the offer it pays for. The settings asset and the caps file share it.
struct AdsPlacementsSetting {
    std::string Placement;
    std::int32_t MaxCap = -1;
    Tessarn::AdsOfferType AdsOfferType = Tessarn::AdsOfferType::RichGuySoftCurrency;

    AdsPlacementsSetting() = default;
    AdsPlacementsSetting(std::string rewardedVideoPlacement, Tessarn::AdsOfferType adsOfferType, std::int32_t maxCap)
        : Placement(std::move(rewardedVideoPlacement)), MaxCap(maxCap), AdsOfferType(adsOfferType) {}

    static void Describe(engine::ClassBuilder<AdsPlacementsSetting>& c);
};

}  // namespace Tessarn
