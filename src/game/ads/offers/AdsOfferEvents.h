#pragma once
#include "game/ads/video/AdsOfferType.h"
#include "game/economy/CurrencyType.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// A rewarded video of an ad offer was watched and its reward granted (service bus). The timed
/// offer of the same currency withdraws its standing offer on it.
struct EventAdsOfferUsed : EventBase {
    Tessarn::AdsOfferType AdsOfferType = Tessarn::AdsOfferType::RichGuySoftCurrency;
    Tessarn::CurrencyType CurrencyType = Tessarn::CurrencyType::Soft;
};

/// A rewarded video's reward was granted, for the offer it paid for (service bus).
struct EventRWWatched : EventBase {
    AdsOfferType RWPlace = AdsOfferType::RichGuySoftCurrency;
};

/// A HUD offer button asks for the window of its offer (view bus).
struct EventRequestShowAdOfferWindow : EventBase {
    AdsOfferType OfferType = AdsOfferType::RichGuySoftCurrency;
};

}  // namespace Tessarn
