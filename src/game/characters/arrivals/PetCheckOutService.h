#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/presentation/windows/PopupType.h"

namespace Tessarn {

class AdopterCharacter;
class AdopterCharactersSystem;
class CharacterInfoSystem;
class LocationLoadService;
class PetCharacter;
class PetCheckOutWindow;
class PetCheckOutCelebrationWindow;
class ProgressStorageService;
struct EventPetReadyForAdoption;
struct EventRequestAdoptPet;
struct EventRequestShowCheckOutWindow;

/// The pets waiting for a home, in the order they became ready; the check-out and celebration
/// windows; and the hand-over of a pet to its adopter once the celebration closes.
class PetCheckOutService : public Service {
public:
    void Init() override;

    void Clear();
    void RequestToSpawnNewAdopter();
    void OnPetReadyForAdoption(const EventPetReadyForAdoption& e);
    void OnCheckOutWindowShowRequested(const EventRequestShowCheckOutWindow& e);
    void OnPetAdoptRequested(const EventRequestAdoptPet& e);
    void DoAdoptPet(PetCharacter& pet);
    void CheckForNextPossibleAdopt();

    /// The live pets waiting for a home.
    std::vector<PetCharacter*> PetsForAdoption() const;
    /// An approval waits for the celebration to close.
    bool IsAdoptionPending() const { return static_cast<bool>(_pendingPet); }

private:
    void DropGonePets();
    bool IsWaiting(const PetCharacter& pet) const;
    PetCheckOutWindow* CheckOutWindow();
    PetCheckOutCelebrationWindow* CelebrationWindow();
    void OnCelebrationClosed(PopupSystem::PopupType type);

    AdopterCharactersSystem* _adopters = nullptr;
    LocationLoadService* _locationLoadService = nullptr;
    ProgressStorageService* _progressStorage = nullptr;
    CharacterInfoSystem* _characterInfo = nullptr;
    engine::Ref<PetCheckOutWindow> _checkOutWindow;
    engine::Ref<PetCheckOutCelebrationWindow> _celebrationWindow;
    // Refs fall silent when a pet is destroyed, so a gone pet is never handed over.
    std::vector<engine::Ref<PetCharacter>> _petsForAdoption;
    engine::Ref<PetCharacter> _pendingPet;
};

}  // namespace Tessarn
