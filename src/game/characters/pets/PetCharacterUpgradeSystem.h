#pragma once
#include <unordered_map>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class AbstractBaseView;
class BuildingsSystem;
class CurrencySystem;
class InteractableObjectsSystem;
class LocationLoadService;
class PetCharacter;
class PetCharactersSystem;
class TokenSystem;
struct EventCharacterInteractionEnded;
struct EventLocationUnloaded;
struct EventPetCharacterSpawned;
struct EventRequestFeedPetWithPill;
struct EventRequestPetUpgrade;

/// The pets' growth: every use of a place adds the building's stat to the pet's task, a pill adds
/// one to its pill task, and a paid upgrade raises the pet a level once every task of its level is
/// reached. At its last level a pet is ready for adoption.
class PetCharacterUpgradeSystem : public Service {
public:
    void Init() override;

    /// Recomputes whether the pet can be upgraded and can pay for it, and its upgrade mark.
    void CheckReadyForUpgrade(PetCharacter& pet);

private:
    void OnPetSpawned(const EventPetCharacterSpawned& e);
    void OnInteractionEnded(const EventCharacterInteractionEnded& e);
    void OnUpgradeRequested(const EventRequestPetUpgrade& e);
    void OnPillRequested(const EventRequestFeedPetWithPill& e);
    void OnLocationUnloaded(const EventLocationUnloaded& e);
    void UpdateUpgradeEffect(PetCharacter& pet);
    void ShowStatsEffect(PetCharacter& pet);

    InteractableObjectsSystem* _places = nullptr;
    BuildingsSystem* _buildings = nullptr;
    PetCharactersSystem* _pets = nullptr;
    CurrencySystem* _wallet = nullptr;
    TokenSystem* _tokens = nullptr;
    LocationLoadService* _locationLoadService = nullptr;
    /// The upgrade mark shown on each pet of the location (none while it cannot be upgraded).
    std::unordered_map<const PetCharacter*, engine::Ref<AbstractBaseView>> _upgradeEffects;
};

}  // namespace Tessarn
