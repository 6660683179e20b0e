/*
 * Switches one sound object on while at least one listed parking bay is occupied. Enabling
 * subscribes to the bays' views and disabling unsubscribes; in between, each occupancy change
 * leads to a fresh look at the whole list, so no count of taken bays has to be kept in step.
 */
#include "game/world/buildings/animators/AudioParkingContoller.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/presentation/audio/AudioSceneSpawner.h"
#include "game/world/useplaces/InteractableObjectView.h"
#include "game/world/useplaces/InteractableObjectViewOrigin.h"

namespace Tessarn {

void AudioParkingContoller::Describe(engine::ClassBuilder<AudioParkingContoller>& c) {
    c.Field<&AudioParkingContoller::_audioSceneSpawner>("_audioSceneSpawner").Field<&AudioParkingContoller::_views>("_views");
}

void AudioParkingContoller::OnEnable() {
    // Switched off first, so that if a bay is already taken, Evaluate turns the object on anew and
    // the loop starts.
    if (auto* spawner = _audioSceneSpawner.TryGet()) spawner->Owner().SetActive(false);
    for (const auto& v : _views)
        if (auto* view = v.TryGet()) Follow(*view, true);
    // Needed because bays occupied before the subscription send no change for it.
    Evaluate();
}

void AudioParkingContoller::OnDisable() {
    for (const auto& v : _views)
        if (auto* view = v.TryGet()) Follow(*view, false);
}

void AudioParkingContoller::Evaluate() {
    auto* spawner = _audioSceneSpawner.TryGet();
    if (!spawner) return;
    const bool taken = std::any_of(_views.begin(), _views.end(), [](const auto& v) {
        const auto* view = v.TryGet();
        return view && IsOccupied(*view);
    });
    // Switching the object on starts the loop, and off ends it (the spawner plays on enable).
    if (spawner->Owner().ActiveSelf() != taken) spawner->Owner().SetActive(taken);
}

void AudioParkingContoller::Follow(InteractableObjectView& view, bool follow) {
    // Built from the same method and object in both cases, which is what lets Remove find the
    // listener that Add stored.
    const auto listener = engine::Delegate<void(bool)>::Of<&AudioParkingContoller::OnOccupiedStateChanged>(this);
    if (follow)
        view.OccupiedStateChanged.Add(listener);
    else
        view.OccupiedStateChanged.Remove(listener);
}

bool AudioParkingContoller::IsOccupied(const InteractableObjectView& view) {
    // A view without an origin counts as free.
    return view.ViewOrigin() && view.ViewOrigin()->IsOccupied.Value();
}

}  // namespace Tessarn
