#pragma once
#include "game/ads/video/AdsOfferType.h"
#include "game/economy/CurrencyType.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// The timed offer of a currency starts standing on the HUD (service bus).
struct EventAdMakeOffer : EventBase {
    Tessarn::CurrencyType CurrencyType = Tessarn::CurrencyType::Soft;
};

/// The standing offer of a currency is withdrawn (service bus).
struct EventAdStopOffer : EventBase {
    Tessarn::CurrencyType CurrencyType = Tessarn::CurrencyType::Soft;
};

/// The video of an ad-funded offer was watched and its reward granted (service bus). Offers that
/// pay in no currency of their own say `Soft`.
struct EventAdsOfferUsed : EventBase {
    Tessarn::AdsOfferType AdsOfferType = Tessarn::AdsOfferType::RichGuySoftCurrency;
    Tessarn::CurrencyType CurrencyType = Tessarn::CurrencyType::Soft;
};

/// A rewarded video was watched to its end at this place (service bus).
struct EventRWWatched : EventBase {
    AdsOfferType RWPlace = AdsOfferType::RichGuySoftCurrency;
};

}  // namespace Tessarn
