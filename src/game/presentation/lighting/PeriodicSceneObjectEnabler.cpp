/*
 * Enabling starts a routine that shows and hides the target in turn, and disabling ends with the
 * target hidden. The times are read again before each wait, so a changed value counts from the
 * next wait on.
 */
#include "game/presentation/lighting/PeriodicSceneObjectEnabler.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace Tessarn {

namespace {
// A cycle shorter than a frame would resume every frame without ever waiting.
constexpr float kShortestWait = 1e-3f;
}  // namespace

void PeriodicSceneObjectEnabler::Describe(engine::ClassBuilder<PeriodicSceneObjectEnabler>& c) {
    c.Field<&PeriodicSceneObjectEnabler::Target>("Target")
        .Field<&PeriodicSceneObjectEnabler::Interval>("Interval")
        .Field<&PeriodicSceneObjectEnabler::EnableDuration>("EnableDuration")
        .Field<&PeriodicSceneObjectEnabler::EnableImmediately>("EnableImmediately");
}

void PeriodicSceneObjectEnabler::OnEnable() { StartRoutine(Cycle(engine::Ref<PeriodicSceneObjectEnabler>(this))); }

void PeriodicSceneObjectEnabler::OnDisable() {
    // The base class goes first and the hiding last, so the target ends hidden whichever half of
    // the cycle was reached.
    RoutineHost::OnDisable();
    Show(false);
}

void PeriodicSceneObjectEnabler::Show(bool shown) {
    if (engine::GameObject* target = Target.TryGet()) target->SetActive(shown);
}

engine::Routine PeriodicSceneObjectEnabler::Cycle(engine::Ref<PeriodicSceneObjectEnabler> self) {
    // With an interval of 10 and a duration of 2, the target shows from 10 to 12 and again from
    // 22; with EnableImmediately it shows from 0 to 2 and again from 12.
    if (!self->EnableImmediately) co_await engine::Seconds(std::max(self->Interval, kShortestWait));
    while (self) {
        self->Show(true);
        co_await engine::Seconds(std::max(self->EnableDuration, kShortestWait));
        self->Show(false);
        co_await engine::Seconds(std::max(self->Interval, kShortestWait));
    }
}

}  // namespace Tessarn
