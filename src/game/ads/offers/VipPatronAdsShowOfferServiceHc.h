#pragma once
#include "game/ads/offers/BaseVipPatronAdsShowOfferService.h"

namespace Tessarn {

/// A game service of a feature still to be built; the locator already makes and ticks it.
class VipPatronAdsShowOfferServiceHc : public BaseVipPatronAdsShowOfferService {
public:
    // UNBUILT
};

}  // namespace Tessarn
