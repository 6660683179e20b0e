#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/presentation/transitions/TweenSet.h"

namespace Tessarn {

/// Plays an authored tween set on its object, on demand (Play, from controls and animation
/// events) or whenever it is enabled.
class TweenSetAnimation : public engine::Component {
    ENGINE_CLASS(TweenSetAnimation, engine::Component)
public:
    static void Describe(engine::ClassBuilder<TweenSetAnimation>& c);

    std::string ID;
    engine::Shared<Tessarn::TweenSet> TweenSet;
    float Delay = 0;
    bool KillSeqOnDisable = true;
    bool CompleteSeqOnKill = true;
    bool PlayOnEnable = false;
    bool UnifyBeforePlay = false;
    /// Its own object when left out.
    engine::Ref<engine::GameObject> TargetTransform;
    std::vector<engine::Ref<engine::Graphic>> TargetGraphics;
    engine::Ref<engine::CanvasGroup> TargetCanvasGroup;

    /// Plays now, or after Delay while the component stays active.
    void Play();
    const engine::Sequence& Running() const { return _seq; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartNow();
    void StopSequence();
    engine::GameObject& Target();
    engine::Sequence _seq;
};

}  // namespace Tessarn
