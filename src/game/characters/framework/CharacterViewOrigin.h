#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "game/framework/values/EventVariable.h"
#include "game/presentation/views/ViewOrigin.h"
#include "game/world/useplaces/InteractableObjectView.h"

namespace Tessarn {

class MapWaypoint;

/// The observable state of one character that its scene view, its animator controller and its
/// world widget follow. It never touches the scene.
class CharacterViewOrigin : public ViewOrigin {
public:
    /// The character's id.
    std::int32_t Id = 0;
    EventVariable<bool> IsMoving{false};
    EventVariable<glm::vec3> Position{glm::vec3(0.0f)};
    /// The fraction 0 to 1 of the running use of a place; none while none runs.
    EventVariable<std::optional<float>> InteractionProgress;
    engine::Multicast<> OnDestroy;
    engine::Multicast<float> OnAnimateIncome;
    /// The use-place view the character is now using.
    EventVariable<engine::Ref<InteractableObjectView>> CurrentInteractedObject;
    /// The two ends of the graph segment the character is walking.
    EventVariable<engine::Ref<MapWaypoint>> CurrentStartMapWaypoint;
    EventVariable<engine::Ref<MapWaypoint>> CurrentEndMapWaypoint;
    // UNBUILT: the employee flags, the work place, the debug text, the point of a place's own path
    // and the action state of a place come with the characters.

    void Destroy() {
        if (OnDestroy.Count() > 0) OnDestroy.Invoke();
    }
    void AnimateIncome(float amount) {
        if (OnAnimateIncome.Count() > 0) OnAnimateIncome.Invoke(amount);
    }
};

}  // namespace Tessarn
