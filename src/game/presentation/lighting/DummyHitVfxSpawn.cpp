/*
 * Loops a routine that restarts an object at two offsets in each cycle. StartActivation keeps the
 * only handle and stops the old routine before it starts another, so two cycles never run side by
 * side. The delays are read anew at the head of each cycle, so a changed delay counts from the
 * next one.
 */
#include "game/presentation/lighting/DummyHitVfxSpawn.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace Tessarn {

namespace {
// A cycle shorter than a frame would resume every frame without ever waiting.
constexpr float kShortestCycle = 1e-3f;
}  // namespace

void DummyHitVfxSpawn::Describe(engine::ClassBuilder<DummyHitVfxSpawn>& c) {
    c.Field<&DummyHitVfxSpawn::_objectToActivate>("_objectToActivate")
        .Field<&DummyHitVfxSpawn::_firstHitDelay>("_firstHitDelay")
        .Field<&DummyHitVfxSpawn::_secondHitDelay>("_secondHitDelay")
        .Field<&DummyHitVfxSpawn::_afterHitDelay>("_afterHitDelay");
}

void DummyHitVfxSpawn::StartActivation(bool start) {
    StopRoutine(_activation);
    _activation = {};
    if (start) _activation = StartRoutine(Hits(engine::Ref<DummyHitVfxSpawn>(this)));
}

void DummyHitVfxSpawn::Restart() {
    engine::GameObject* object = _objectToActivate.TryGet();
    if (!object) return;
    // An active object is switched off first so that switching it on is a real change and the
    // effect begins again.
    if (object->ActiveSelf()) object->SetActive(false);
    object->SetActive(true);
}

engine::Routine DummyHitVfxSpawn::Hits(engine::Ref<DummyHitVfxSpawn> self) {
    while (self) {
        // The delays are forced into rising order so that no wait is negative. Delays of 0.5, 0.2
        // and 1.0 become 0.5, 0.5 and 1.0: both restarts come together at 0.5, then the routine
        // waits another 0.5.
        const float first = std::max(self->_firstHitDelay, 0.0f);
        const float second = std::max(self->_secondHitDelay, first);
        const float cycle = std::max({self->_afterHitDelay, second, kShortestCycle});
        if (first > 0.0f) co_await engine::Seconds(first);
        self->Restart();
        if (second > first) co_await engine::Seconds(second - first);
        self->Restart();
        if (cycle > second) co_await engine::Seconds(cycle - second);
    }
}

}  // namespace Tessarn
