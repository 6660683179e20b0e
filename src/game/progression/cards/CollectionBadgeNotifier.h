/*
 * Feeds one badge from two collections by adding pet events to those that already make the
 * volunteer card notifier recount.
 */
#pragma once
#include "game/characters/framework/CharacterEvents.h"
#include "game/characters/pets/PetCollectionBadgeNotifier.h"
#include "game/characters/pets/PetEvents.h"
#include "game/characters/pets/PetUpgradeEvents.h"
#include "game/progression/cards/VolunteerCollectionBadgeNotifier.h"

namespace Tessarn {

/// Counts upgradable volunteer cards plus pets ready for adoption or an upgrade.
class CollectionBadgeNotifier : public VolunteerCollectionBadgeNotifier {
public:
    CollectionBadgeNotifier(ISubscriber& hub, INotificationText& target) : VolunteerCollectionBadgeNotifier(hub, target) {
        RecountOn<EventPetUpgraded>();
        RecountOn<EventPetAdopted>();
        RecountOnView<EventCharacterInteractionEnded>();
    }
    // The event is ignored: both counts are taken afresh on each call, so a repeated event can't
    // add anything twice.
    void SetValue(const EventBase*) override {
        FollowCards();
        Target().SetValue(CountUpgradable() + PetCollectionBadgeNotifier::CountReady());
    }
};

}  // namespace Tessarn
