/*
 * Keeps a badge at the number of pass rewards ready to claim, recounting on an adoption or a
 * claimed reward.
 */
#pragma once
#include "game/characters/pets/PetEvents.h"
#include "game/framework/services/Get.h"
#include "game/presentation/badges/BadgeNotifier.h"
#include "game/progression/passes/AdoptionPassEvents.h"
#include "game/progression/passes/AdoptionPassService.h"

namespace Tessarn {

/// Counts the adoption-pass rewards ready to claim.
class AdoptionPassBadgeNotifier : public BadgeNotifier {
public:
    AdoptionPassBadgeNotifier(ISubscriber& hub, INotificationText& target) : BadgeNotifier(hub, target) {
        RecountOn<EventPetAdopted>();
        RecountOn<EventPassRewardClaimed>();
    }
    void SetValue(const EventBase*) override {
        const auto* pass = Get::Service<AdoptionPassService>();
        // The full count is read again and the event ignored, so repeated events can't add up;
        // without the service the badge gets 0.
        Target().SetValue(pass ? pass->ReadyForClaimRewardsCount() : 0);
    }
};

}  // namespace Tessarn
