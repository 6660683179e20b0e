#pragma once
#include <glm/vec3.hpp>

#include <optional>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "game/framework/utils/AxisCurveSet.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Graphic;
class Transform;
}  // namespace engine

namespace Tessarn {

/// One authored composite motion: rotation, scale, movement and fade, each as curves over time.
/// The curves of the additive parts give the offset itself (degrees, scale units, distance).
struct TweenSet {
    /// What one application of the set moves and fades.
    struct Args {
        std::vector<engine::Ref<engine::Graphic>> Graphics;
        engine::Ref<engine::CanvasGroup> CanvasGroup;
        std::optional<glm::vec3> TargetPos;
        bool IsLocalMovement = false;
        bool IsRelativeMovement = false;
        glm::vec3 DirectMoveScale{1};
        bool UnitSizeOnStart = false;
        float InnerKeysOffsetForMove = 0;
        std::optional<float> CustomDuration;
        /// Replaces the first graphic, or adds one to an empty list.
        void SetGraphic(engine::Graphic* graphic);
    };

    static void Describe(engine::ClassBuilder<TweenSet>& c);

    float Duration = 1;
    engine::TweenUpdate Type = engine::TweenUpdate::Normal;
    AxisCurveSet DirectMove;
    AxisCurveSet CustomMove = AxisCurveSet::EaseInOut(0, 0, 1, 1);
    bool BlendCustomMove = false;
    AxisCurveSet Scale;
    AxisCurveSet Rotation;
    engine::AnimationCurve Fade = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    bool SetStartAlpha = false;
    float StartAlpha = 0;
    bool TargetFadeEnabled = false;
    float TargetFadeAlpha = 1;
    /// -1 repeats without end.
    int Loops = 1;
    engine::LoopType LoopType = engine::LoopType::Restart;
    engine::Ref<engine::CanvasGroup> CustomTargetCanvasGroup;

    /// The playing sequence of the set for `target`.
    engine::Sequence Apply(engine::GameObject& target, Args args) const;
    engine::Sequence Apply(engine::GameObject& target) const;

private:
    void AddRotation(engine::Sequence& seq, engine::Transform& t, float duration) const;
    void AddScale(engine::Sequence& seq, engine::Transform& t, float duration) const;
    void AddDirectMove(engine::Sequence& seq, engine::Transform& t, const Args& args, float duration) const;
    void AddMoveToTarget(engine::Sequence& seq, engine::GameObject& target, const Args& args, float duration) const;
    void AddFades(engine::Sequence& seq, const Args& args, float duration) const;
};

}  // namespace Tessarn
