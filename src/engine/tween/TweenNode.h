#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

/// What a tween writes.
enum class TweenProperty : std::uint8_t {
    Custom,
    Position,
    LocalPosition,
    Rotation,
    LocalRotation,
    Scale,
    BlendPosition,
    BlendLocalPosition,
    BlendRotation,
    BlendScale,
    Sequence,
};

struct SequenceItem {
    float Start = 0;
    std::uint32_t Child = kNoChild;  // pool index, or kNoChild for a callback
    Delegate<void()> Callback;
    static constexpr std::uint32_t kNoChild = std::numeric_limits<std::uint32_t>::max();
};

/// One pooled tween or sequence. Internal to the tween module.
struct TweenNode {
    std::uint32_t Index = 0;
    std::uint32_t Generation = 1;
    bool InUse = false;
    bool Killed = false;
    TweenNode* Parent = nullptr;

    // Identity and life
    const void* Target = nullptr;
    std::weak_ptr<void> Life;
    bool HasLife = false;

    // Settings
    float Duration = 0;
    float Delay = 0;
    int Loops = 1;
    LoopType Loop = LoopType::Restart;
    Ease EaseType = Ease::OutQuad;
    float Overshoot = 1.70158f;
    float Period = 0.3f;
    bool HasEaseParameter = false;
    bool UseCurve = false;
    AnimationCurve Curve;
    bool Relative = false;
    TweenUpdate Phase = TweenUpdate::Normal;
    bool Unscaled = false;
    bool AutoKill = true;

    Delegate<void()> StartCallback, UpdateCallback, CompleteCallback, KillCallback;

    // Playback
    bool Playing = true;
    bool Started = false;
    bool Completed = false;
    bool Completing = false;        // inside Complete: a kill waits for its end
    bool KillWhenComplete = false;
    float DelayElapsed = 0;
    float Position = 0;   // seconds after the delay, over all loops
    int LoopIndex = 0;
    int OuterIncrement = 0;  // loops of an incremental parent sequence

    // Value
    TweenProperty Property = TweenProperty::Custom;
    Transform* TargetTransform = nullptr;
    RotateMode Rotate = RotateMode::Fast;
    glm::vec4 From{0}, To{0}, Change{0}, Applied{0};
    glm::quat FromRotation{1, 0, 0, 0};
    std::function<glm::vec4()> Get;
    std::function<void(const glm::vec4&)> Set;

    // Sequence
    std::vector<SequenceItem> Items;
    float LastAppendStart = 0;
    float RenderedPosition = -1;  // position in the current loop at the last render
    int RenderedLoop = 0;

    bool IsSequence() const { return Property == TweenProperty::Sequence; }
    bool TargetDied() const { return HasLife && Life.expired(); }
    float TotalDuration() const {
        return Loops < 0 ? std::numeric_limits<float>::infinity() : Duration * static_cast<float>(Loops);
    }
    /// The length a parent sequence lays out: endless loops count once.
    float SpanInParent() const { return Delay + (Loops < 0 ? Duration : TotalDuration()); }
};

}  // namespace engine
