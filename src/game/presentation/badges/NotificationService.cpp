/*
 * Builds the notifier for a badge's source type and has it compute the badge once before it is
 * handed over. A notifier gets this service as its subscriber and the badge as its target; the
 * notifier base keeps both by reference, so the service and the badge have to outlive it.
 * Ownership passes to the caller.
 */
#include "game/presentation/badges/NotificationService.h"

#include "game/ads/offers/VipCampaignBadgeNotifier.h"
#include "game/characters/pets/PetCollectionBadgeNotifier.h"
#include "game/device/support/SupportBadgeNotifier.h"
#include "game/progression/cards/CollectionBadgeNotifier.h"
#include "game/progression/cards/VolunteerCollectionBadgeNotifier.h"
#include "game/progression/passes/AdoptionPassBadgeNotifier.h"
#include "game/progression/passes/PiggyBankBadgeNotifier.h"
#include "game/world/buildings/BuildingsBadgeNotifier.h"
#include "game/world/locations/WorldMapBadgeNotifier.h"

namespace Tessarn {

std::unique_ptr<IBadgeNotifier> NotificationService::RegisterBadgeNotification(BadgeNotificationSourceType sourceType,
                                                                               INotificationText& target) {
    auto notifier = CreateNotifier(sourceType, target);
    // Null means that no event caused this count. The call comes after construction because
    // SetValue is virtual and a base constructor could not reach the derived version; without it
    // the badge would wait for its first event.
    notifier->SetValue(nullptr);
    return notifier;
}

std::unique_ptr<IBadgeNotifier> NotificationService::CreateNotifier(BadgeNotificationSourceType sourceType,
                                                                    INotificationText& target) {
    ISubscriber& hub = *this;
    switch (sourceType) {
        case BadgeNotificationSourceType::PetCollection: return std::make_unique<PetCollectionBadgeNotifier>(hub, target);
        case BadgeNotificationSourceType::VolunteerCollection:
            return std::make_unique<VolunteerCollectionBadgeNotifier>(hub, target);
        case BadgeNotificationSourceType::Construction: return std::make_unique<BuildingsBadgeNotifier>(hub, target);
        case BadgeNotificationSourceType::VipCampaign: return std::make_unique<VipCampaignBadgeNotifier>(hub, target);
        case BadgeNotificationSourceType::Piggybank: return std::make_unique<PiggyBankBadgeNotifier>(hub, target);
        case BadgeNotificationSourceType::WorldMap: return std::make_unique<WorldMapBadgeNotifier>(hub, target);
        case BadgeNotificationSourceType::Collection: return std::make_unique<CollectionBadgeNotifier>(hub, target);
        case BadgeNotificationSourceType::NewSupportMessage: return std::make_unique<SupportBadgeNotifier>(hub, target);
        case BadgeNotificationSourceType::AdoptionPass: return std::make_unique<AdoptionPassBadgeNotifier>(hub, target);
    }
    // Reached by a number outside the enumerators, such as 9. With no default case above,
    // compilers that check switches can point out a newly added enumerator.
    throw UnsupportedBadgeSourceError();
}

}  // namespace Tessarn
