#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "game/framework/values/EventVariable.h"
#include "game/presentation/views/ViewOrigin.h"
#include "game/characters/framework/CharacterType.h"
#include "game/world/useplaces/InteractableObjectView.h"
#include "game/world/useplaces/InteractableStateParams.h"

namespace Tessarn {

class MapWaypoint;

/// What an employee is doing beside walking; the employee animators read the cleaning-truck bit.
enum class EmployeeCharacterFlags : std::int32_t { None = 1, DrivingCleaningTruck = 2 };

/// The observable state of one character that its scene view, its animator controller and its
/// world widget follow. It never touches the scene.
class CharacterViewOrigin : public ViewOrigin {
public:
    /// The character's id.
    std::int32_t Id = 0;
    EventVariable<bool> IsMoving{false};
    EventVariable<EmployeeCharacterFlags> Flags{EmployeeCharacterFlags{0}};
    /// Written by a volunteer every frame.
    EventVariable<std::int32_t> WorkPlaceIndex{0};
    EventVariable<glm::vec3> Position{glm::vec3(0.0f)};
    /// The fraction 0 to 1 of the running use of a place; none while none runs.
    EventVariable<std::optional<float>> InteractionProgress;
    /// Shown by the world widget when set.
    EventVariable<std::optional<std::string>> DebugText;
    engine::Multicast<> OnDestroy;
    engine::Multicast<float> OnAnimateIncome;
    /// The use-place view the character is now using.
    EventVariable<engine::Ref<InteractableObjectView>> CurrentInteractedObject;
    /// The point of a place's own path the character is at; nothing writes it while playing.
    EventVariable<std::optional<InteractableObjectPathPoint>> CurrentInteractablePathPoint;
    /// The two ends of the graph segment the character is walking.
    EventVariable<engine::Ref<MapWaypoint>> CurrentStartMapWaypoint;
    EventVariable<engine::Ref<MapWaypoint>> CurrentEndMapWaypoint;
    /// Set by the base character.
    Tessarn::CharacterType CharacterType = Tessarn::CharacterType::Pet;
    /// The animation parameters of the current step of a use-place action.
    EventVariable<std::optional<InteractableStateParamsData>> CurrentInteractableActionState;

    void Destroy() {
        if (OnDestroy.Count() > 0) OnDestroy.Invoke();
    }
    void AnimateIncome(float amount) {
        if (OnAnimateIncome.Count() > 0) OnAnimateIncome.Invoke(amount);
    }
};

}  // namespace Tessarn
