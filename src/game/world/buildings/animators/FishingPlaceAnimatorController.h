#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Tessarn {

class BuildingUpgradeAnimationActivator;

/// Dips and lifts the fishing place's rod through its upgrade activator while someone fishes there.
class FishingPlaceAnimatorController : public engine::Component {
    ENGINE_CLASS(FishingPlaceAnimatorController, engine::Component)
public:
    static void Describe(engine::ClassBuilder<FishingPlaceAnimatorController>& c);

    /// True starts the dip-and-lift loop from "Down" (a running loop starts over); false stops it,
    /// leaving the trigger fired last as it is.
    void PlaySequence(bool isPlaying);
    bool IsPlaying() const { return _routine.IsRunning(); }

    engine::Ref<BuildingUpgradeAnimationActivator> _animationActivator;
    std::string _downTriggerKey = "Down";
    std::string _upTriggerKey = "Up";
    float _downDelay = 3.33f;
    float _upDelay = 6.66f;

protected:
    void OnDisable() override;

private:
    void StartSequence() { PlaySequence(true); }
    void StopSequence() { PlaySequence(false); }
    void Fire(const std::string& trigger);
    engine::Routine DipAndLift();

    engine::RoutineHandle _routine;
};

}  // namespace Tessarn
