#pragma once
#include "game/ads/offers/BaseCurrencyAdsService.h"

namespace Tessarn {

/// A game service of a feature still to be built; the locator already makes and ticks it.
class CurrencyAdsServiceHc : public BaseCurrencyAdsService {
public:
    // UNBUILT
};

}  // namespace Tessarn
