#pragma once
#include <glm/vec3.hpp>

#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "game/characters/framework/CharacterAIModule.h"
#include "game/characters/staff/VolunteerCharacterState.h"
#include "game/framework/time/TimeSpan.h"
#include "game/framework/utils/GenericStateMachine.h"
#include "game/framework/values/EventVariable.h"
#include "game/world/buildings/BuildingTypes.h"
#include "game/world/useplaces/InteractableTypes.h"

namespace Tessarn {

class BuildingView;
class BuildingsSystem;
class GameTimeService;
class InteractableObject;
class InteractableObjectsSystem;
class LocationLoadService;
class ServiceBuilding;
class VolunteerCharacter;

/// A volunteer's decisions: it takes its work place, looks every game minute for a dirty place of
/// its building to clean, now and then strolls, and goes home when its shift is over.
class VolunteerCharacterAI : public CharacterAIModule<VolunteerCharacter> {
public:
    static constexpr float RamblingProbability = 0.2f;

    explicit VolunteerCharacterAI(VolunteerCharacter& volunteer);
    ~VolunteerCharacterAI() override;

    void Update(float deltaTime, float totalTime) override;
    void Destroy() override;

    /// Takes a volunteer place of the job building and walks there; without one it leaves.
    void TryGetToWorkingPlace();
    void GoToWorkPlace(std::function<void(bool)> callback);
    /// The shift is over: the work place is given back and the volunteer leaves once it is idle.
    void GoHomeWhenFinishWork();
    /// Walks to the staff entrance and is destroyed there.
    void LeaveLocation();
    void GoTo(glm::vec3 position, std::function<void(bool)> callback);
    void GoRecoverInteractable(const engine::Shared<InteractableObject>& place);
    /// Seconds a cleaning of the place takes with the volunteer's card.
    float GetInteractionTime(const InteractableObject& place) const;
    /// The place kind a volunteer cleans in a service kind; none for a kind volunteers do not serve.
    static std::optional<InteractableObjectActionType> InteractableTypeByServiceType(BuildingType kind);
    void OnGameTimeMinute(TimeSpan gameTime);

    VolunteerCharacterState State() const { return _stateMachine.State(); }
    bool IsLeaving() const { return _isLeaving; }
    const engine::Shared<InteractableObject>& CurrentWorkPlace() const { return _currentWorkPlace; }
    /// The place the volunteer now stands at or cleans.
    EventVariable<InteractableObject*> CurrentInteractedObject{nullptr};

private:
    void SwitchState(VolunteerCharacterState state) { _stateMachine.Switch(state); }
    void ClearCurrentInteractionObject();
    void StandAt(InteractableObject& place);
    void OnCleaningDone(const engine::Shared<InteractableObject>& place);
    void TryRamble();
    ServiceBuilding* JobServiceBuilding() const;
    BuildingView* JobBuildingView() const;
    void StopListeningToClock();

    GenericStateMachine<VolunteerCharacterState> _stateMachine;
    LocationLoadService* _locationLoadService = nullptr;
    InteractableObjectsSystem* _places = nullptr;
    BuildingsSystem* _buildings = nullptr;
    // Held weakly: volunteers may outlive the clock when the game shuts down.
    engine::Ref<GameTimeService> _time;
    engine::Shared<InteractableObject> _currentWorkPlace;
    bool _isLeaving = false;
    bool _isExiting = false;
    bool _toldUnsupported = false;
};

}  // namespace Tessarn
