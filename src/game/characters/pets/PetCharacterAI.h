#pragma once
#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/characters/framework/CharacterAIModule.h"
#include "game/characters/pets/CheckInOutProcessors.h"
#include "game/characters/pets/PetCharacterState.h"
#include "game/characters/pets/PetInteraction.h"
#include "game/characters/pets/PetMovement.h"
#include "game/framework/time/TimeSpan.h"
#include "game/framework/utils/GenericStateMachine.h"
#include "game/world/buildings/BuildingTypes.h"

namespace Tessarn {

class GameTimeService;
class LocationEconomy;
class LocationLoadService;
class NewAIBehaviourModule;
class PetCharacter;
struct EventLocationLoaded;

/// The holder of one pet's decision state: its state machine, its daily counters, the services it
/// may use and its walk and use of places. The decisions themselves are designer data.
class PetCharacterAI : public CharacterAIModule<PetCharacter> {
public:
    static constexpr int MAX_MEALS_PER_DAY = 7;
    static constexpr double HUNGRY_INTERVAL = 1;  // game hours between meals

    explicit PetCharacterAI(PetCharacter& pet);
    ~PetCharacterAI() override;

    void Update(float deltaTime, float totalTime) override;
    void Destroy() override;

    /// The one-time list of the behaviour, then one minute decision.
    void InitAction();
    void OnGameTimeMinute(TimeSpan gameTime);
    void OnGameTimeDay(TimeSpan gameTime);
    /// Waits `duration` seconds of scaled time, then goes idle when it still waits.
    void Wait(float duration, std::function<void()> callback = {});
    /// Drops what the pet is doing and stands where it is.
    void StopActions();
    void HandleVisitedService(BuildingType serviceType);
    bool NeedVisitService(BuildingType serviceType) const;
    void SwitchState(PetCharacterState state) { StateMachine.Switch(state); }

    std::int32_t Id() const;
    PetCharacterState PetState() const { return StateMachine.State(); }
    glm::vec3 ExitPosition() const { return _exitPosition; }
    void SetExitPosition(glm::vec3 position) { _exitPosition = position; }
    PetInteraction& Interaction() { return *_interaction; }
    PetMovement& Movement() { return *_petMovement; }
    CheckInProcessor& CheckIn() { return *_checkInProcessor; }
    CheckOutProcessor& CheckOut() { return *_checkOutProcessor; }
    /// The game clock's time; zero without a clock.
    TimeSpan GameTime() const;

    std::optional<TimeSpan> QueuingTimeoutTime;
    GenericStateMachine<PetCharacterState> StateMachine;
    std::unordered_map<BuildingType, int> VisitedServicesToday;
    std::vector<BuildingType> LocationServices;

private:
    void OnLocationLoaded(const EventLocationLoaded& loaded);
    void FillLocationServices(const LocationEconomy* economy);
    void ResetDailyCounters();
    void StopListeningToClock();

    const NewAIBehaviourModule* _behaviourModule = nullptr;
    LocationLoadService* _locationLoadService = nullptr;
    // Held weakly: pets may outlive the clock when the game shuts down.
    engine::Ref<GameTimeService> _time;
    int _mealsToday = 0;
    std::optional<TimeSpan> _lastMealTime;
    glm::vec3 _exitPosition{0.0f};
    std::unique_ptr<PetMovement> _petMovement;
    std::unique_ptr<PetInteraction> _interaction;
    std::unique_ptr<CheckInProcessor> _checkInProcessor;
    std::unique_ptr<CheckOutProcessor> _checkOutProcessor;
};

}  // namespace Tessarn
