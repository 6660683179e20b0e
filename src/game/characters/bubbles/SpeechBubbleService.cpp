/*
 * Decides what a pet says after trying to use a building, and publishes the choice for others to
 * show. `Choose` tries the cases from the most specific to the most general, and an empty result
 * means either that the pet stays silent or that the next case is tried. Registration, parking and
 * shortage bubbles appear whenever their settings exist, while the two praising ones must also win
 * a roll against their probability.
 */
#include "game/characters/bubbles/SpeechBubbleService.h"

#include "game/assembly/SettingsLinker.h"
#include "game/characters/bubbles/SpeechBubbleEvents.h"
#include "game/characters/pets/PetCharacterAI.h"
#include "game/characters/pets/PetInteraction.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/RandomUtil.h"
#include "game/world/buildings/ParkingBuilding.h"
#include "game/world/buildings/RoomBuildingsSystem.h"
#include "game/world/buildings/RoomsCapacityCalculationService.h"
#include "game/world/buildings/ServiceBuilding.h"
#include "game/world/useplaces/InteractableObjectsSystem.h"

namespace Tessarn {

namespace {

// Null when the settings are not there or hold no entry for this type; callers then treat the
// bubble as not available.
const SpeechBubbleSettings* Entry(SpeechBubbleType type) {
    const SettingsLinker* settings = Get::Settings();
    return settings ? settings->SpeechBubblesSettings.Find(type) : nullptr;
}

std::optional<SpeechBubbleSettings> CopyOf(SpeechBubbleType type) {
    const SpeechBubbleSettings* entry = Entry(type);
    if (!entry) return std::nullopt;
    SpeechBubbleSettings copy;
    copy.Copy(entry);
    return copy;
}

}  // namespace

void SpeechBubbleService::Init() {
    _roomBuildingsSystem = engine::Ref<RoomBuildingsSystem>(Get::Service<RoomBuildingsSystem>());
    _interactableObjectsSystem = engine::Ref<InteractableObjectsSystem>(Get::Service<InteractableObjectsSystem>());
}

void SpeechBubbleService::SpeechBubbleTriggerByInteractable(const Building& building, PetCharacterAI& pet,
                                                            GuestActionResult result, TimeSpan queueTime) {
    std::optional<SpeechBubbleSettings> chosen = Choose(building, pet, result, queueTime);
    if (chosen) Publish(EventSpeechBubbleTriggered{{}, engine::Ref<PetCharacterAI>(&pet), std::move(*chosen)});
}

// The order matters, as the first bubble found wins. A successful reception visit whose entry is
// missing from the settings falls through and can still end in one of the praising bubbles.
std::optional<SpeechBubbleSettings> SpeechBubbleService::Choose(const Building& building, PetCharacterAI& pet,
                                                                GuestActionResult result, TimeSpan queueTime) const {
    const auto* service = dynamic_cast<const ServiceBuilding*>(&building);
    const bool success = result == GuestActionResult::Success;
    if (service && service->ServiceType == BuildingType::Reception && success)
        if (auto found = Reception()) return found;
    if (dynamic_cast<const ParkingBuilding*>(&building) && result == GuestActionResult::NoPlaceInQueue)
        if (auto found = CopyOf(SpeechBubbleType::NoParkingPlaces)) return found;
    // Shortages are reported just for a service building that is working. A successful visit gets
    // nothing from Waiting and goes on to the praise below.
    if (service && service->IsWorking())
        if (auto found = Waiting(building, pet, result)) return found;
    if (!service || !success) return std::nullopt;
    // A lost roll here does not end the choice, as the general praise gets its own roll. With both
    // probabilities at 50, a short queue gives the quick bubble in 50 of 100 visits, the other in
    // 25 and none in 25; a long queue leaves just the second roll.
    if (queueTime.TotalSeconds() <= _maxQueueTimeToEnjoyService)
        if (auto found = Rolled(SpeechBubbleType::ServicesAreQuick)) return found;
    return Rolled(SpeechBubbleType::EnjoyingService);
}

// The shelter's pets live in its living places rather than in rooms: a location without any
// room asks the shelter's free living places, so a pet that is taken in is not told there is
// no room for it. Every room holds at least the pet itself, as pets come without companions.
std::optional<SpeechBubbleSettings> SpeechBubbleService::Reception() const {
    bool fits = false;
    const RoomBuildingsSystem* rooms = _roomBuildingsSystem.TryGet();
    if (rooms && rooms->GetRoomByCondition({}))
        fits = true;
    else if (const auto* capacity = Get::Service<RoomsCapacityCalculationService>())
        fits = capacity->CanNewGuestCheckin();
    return CopyOf(fits ? SpeechBubbleType::SuccesfullyRegistered : SpeechBubbleType::NoFreeRooms);
}

// Turns a failed try into its shortage, and gives nothing for results other than the two tested
// here.
std::optional<SpeechBubbleSettings> SpeechBubbleService::Waiting(const Building& building, PetCharacterAI& pet,
                                                                 GuestActionResult result) const {
    if (result == GuestActionResult::NoResourceToInteract) return CopyOf(SpeechBubbleType::NotEnoughResource);
    if (result != GuestActionResult::NoObjectToInteract) return std::nullopt;
    const InteractableObjectsSystem* places = _interactableObjectsSystem.TryGet();
    // The place may have been freed since the try failed. If one is free now for the pet's last
    // action, a complaint about places would contradict what the player sees.
    if (places && places->GetFreePlacesCount(&building, CharacterType::Pet, pet.Interaction().LastTargetAction) > 0)
        return std::nullopt;
    return CopyOf(SpeechBubbleType::NotEnoughPlace);
}

std::optional<SpeechBubbleSettings> SpeechBubbleService::Rolled(SpeechBubbleType type) const {
    const SpeechBubbleSettings* entry = Entry(type);
    if (!entry || !CanBubbleBeTriggered(*entry)) return std::nullopt;
    return *entry;
}

// The draw runs from 1 to 100, so a probability of 30 passes for 30 of the 100 values, 0 never
// passes and 100 always does.
bool SpeechBubbleService::CanBubbleBeTriggered(const SpeechBubbleSettings& settings) const {
    return RandomUtil::UniformIndex(100) + 1 <= settings.Probability;
}

}  // namespace Tessarn
