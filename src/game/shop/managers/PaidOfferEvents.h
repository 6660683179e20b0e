#pragma once
#include "game/framework/events/EventBase.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

/// View-bus notice that the list of owned paid managers changed outside a purchase.
struct EventUpdatePaidManagers : EventBase {};

/// A paid manager offer was bought (service bus).
struct EventPaidOfferPurchased : EventBase {
    ManagerOfferType Offer = ManagerOfferType::AdsOff;
};

}  // namespace Tessarn
