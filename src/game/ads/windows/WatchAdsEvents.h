#pragma once
#include "game/ads/video/AdsOfferType.h"
#include "game/economy/CurrencyType.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// The watch-ads window asks the patron offer of a currency for a fresh amount (`Execute` false)
/// or for its video (`Execute` true) (view bus).
struct EventAdRequestOffer : EventBase {
    bool Execute = false;
    Tessarn::CurrencyType CurrencyType = Tessarn::CurrencyType::Soft;
};

/// The player turned the offer of a currency down in the watch-ads window (view bus).
struct EventAdSkippedByUser : EventBase {
    Tessarn::CurrencyType CurrencyType = Tessarn::CurrencyType::Soft;
};

/// A source holds (`IsBlocked` true) or releases the offer timers; compared by identity (view bus).
struct EventRequestOfferHideBlock : EventBase {
    const void* BlockSource = nullptr;
    bool IsBlocked = false;
};

/// A HUD offer button asks for the window of its offer (view bus).
struct EventRequestShowAdOfferWindow : EventBase {
    AdsOfferType OfferType = AdsOfferType::RichGuySoftCurrency;
};

}  // namespace Tessarn
