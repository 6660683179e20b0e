#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/scene/OperationCall.h"
#include "engine/scene/GameObject.h"

namespace Tessarn {

/// The steps of one use of a place that a place can animate.
ENGINE_ENUM(InteractableActionType, std::int32_t, Idle = 0, Work = 1, EndInteraction = 2)

/// One authored step of a place's action: how long it lasts and which animation it plays.
struct InteractableStateParams {
    InteractableActionType ActionType = InteractableActionType::Idle;
    float Duration = -1.0f;
    bool UseAnimations = false;
    std::string AnimationKey;
    bool OverrideRotation = false;
    bool operator==(const InteractableStateParams&) const = default;

    static void Describe(engine::ClassBuilder<InteractableStateParams>& c) {
        c.Field<&InteractableStateParams::ActionType>("ActionType")
            .Field<&InteractableStateParams::Duration>("Duration")
            .Field<&InteractableStateParams::UseAnimations>("UseAnimations")
            .Field<&InteractableStateParams::AnimationKey>("AnimationKey")
            .Field<&InteractableStateParams::OverrideRotation>("OverrideRotation");
    }
};

/// What a character's view-model receives as the current step of its use of a place: the object
/// that holds the step, and the step itself (none when the place has no such step).
struct InteractableStateParamsData {
    engine::Ref<engine::GameObject> View;
    std::optional<InteractableStateParams> Data;
    bool operator==(const InteractableStateParamsData&) const = default;
};

/// One point of a place's own authored path; nothing walks it while playing.
struct InteractableObjectPathPoint {
    engine::Ref<engine::GameObject> Point;
    float WaitingTime = 3.0f;
    std::string CustomAnimParam;
    std::vector<engine::OperationCall> OnStartUse;
    std::vector<engine::OperationCall> OnEndUse;

    static void Describe(engine::ClassBuilder<InteractableObjectPathPoint>& c) {
        c.Field<&InteractableObjectPathPoint::Point>("Point")
            .Field<&InteractableObjectPathPoint::WaitingTime>("WaitingTime")
            .Field<&InteractableObjectPathPoint::CustomAnimParam>("CustomAnimParam")
            .Field<&InteractableObjectPathPoint::OnStartUse>("OnStartUse")
            .Field<&InteractableObjectPathPoint::OnEndUse>("OnEndUse");
    }
    /// The same point of the same path: its authored calls are the path's, not part of the point.
    bool operator==(const InteractableObjectPathPoint& other) const {
        return Point == other.Point && WaitingTime == other.WaitingTime && CustomAnimParam == other.CustomAnimParam;
    }
};

}  // namespace Tessarn
