#pragma once
#include "game/ads/video/AdsOfferType.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// A HUD offer button asks for the window of its offer (view bus).
struct EventRequestShowAdOfferWindow : EventBase {
    AdsOfferType OfferType = AdsOfferType::RichGuySoftCurrency;
};

}  // namespace Tessarn
