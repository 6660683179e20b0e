/*
 * Keeps a badge's number equal to the count of pets that are ready for adoption or for an upgrade.
 * The constructor names the events that call for a recount, and CountReady walks the whole pet
 * list anew, so no running total has to be kept in step.
 */
#pragma once
#include "game/characters/framework/CharacterEvents.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetCharactersSystem.h"
#include "game/characters/pets/PetEvents.h"
#include "game/characters/pets/PetUpgradeEvents.h"
#include "game/framework/services/Get.h"
#include "game/presentation/badges/BadgeNotifier.h"

namespace Tessarn {

/// Counts the location's pets ready for adoption or for an upgrade.
class PetCollectionBadgeNotifier : public BadgeNotifier {
public:
    PetCollectionBadgeNotifier(ISubscriber& hub, INotificationText& target) : BadgeNotifier(hub, target) {
        RecountOn<EventPetUpgraded>();
        RecountOn<EventPetAdopted>();
        RecountOnView<EventCharacterInteractionEnded>();
    }
    void SetValue(const EventBase*) override { Target().SetValue(CountReady()); }

    static int CountReady() {
        const auto* pets = Get::Service<PetCharactersSystem>();
        // Without the pet system there is nothing to count, so the badge gets zero.
        if (!pets) return 0;
        int ready = 0;
        for (const auto& pet : pets->PetCharacters())
            if (pet && (pet->ViewOrigin().IsReadyForAdoption.Value() || pet->ViewOrigin().IsReadyForUpgrade.Value())) ++ready;
        return ready;
    }
};

}  // namespace Tessarn
