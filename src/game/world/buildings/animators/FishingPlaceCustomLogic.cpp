/*
 * Switches a fishing place's props and particle effects on and off and plays its splash sound.
 * Delayed calls and bound operations go through After, which starts a routine that waits and then
 * runs one step through a member pointer. No handle is kept for a single step: pending steps run
 * independently of each other and are stopped together on disable.
 */
#include "game/world/buildings/animators/FishingPlaceCustomLogic.h"

#include "engine/scene/GameObject.h"

#include "engine/scene/GameObject.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "game/presentation/audio/AudioSceneSpawner.h"
#include "game/world/buildings/animators/SceneAnimatorWaits.h"

namespace Tessarn {

namespace {

/// An effect plays while its emitter is switched on: a continuous one keeps pouring, a burst
/// throws once more.
void Play(const engine::Ref<engine::ParticleEmitter>& effect) {
    auto* emitter = effect.TryGet();
    if (!emitter) return;
    // StopWhenPlaying switches the emitter's whole object off, so the object has to come back on
    // before the emitter is enabled and played.
    emitter->Owner().SetActive(true);
    emitter->SetEnabled(true);
    emitter->Play();
}

void StopWhenPlaying(const engine::Ref<engine::ParticleEmitter>& effect) {
    auto* emitter = effect.TryGet();
    // An emitter that is already inactive or disabled is left alone. Only the object is switched
    // off here; the emitter's own enabled flag is not changed.
    if (emitter && emitter->IsActiveAndEnabled()) emitter->Owner().SetActive(false);
}

}  // namespace

void FishingPlaceCustomLogic::Describe(engine::ClassBuilder<FishingPlaceCustomLogic>& c) {
    // The operations bind the variants without a parameter, which pass a delay of zero.
    c.Field<&FishingPlaceCustomLogic::_waveletsVfx>("_waveletsVfx")
        .Field<&FishingPlaceCustomLogic::_waterDropsVfx>("_waterDropsVfx")
        .Field<&FishingPlaceCustomLogic::_fishingRod>("_fishingRod")
        .Field<&FishingPlaceCustomLogic::_waterSplashAudioSpawner>("_waterSplashAudioSpawner")
        .Field<&FishingPlaceCustomLogic::_fishObjects>("_fishObjects")
        .Field<&FishingPlaceCustomLogic::_breadObjects>("_breadObjects")
        .Field<&FishingPlaceCustomLogic::_divingSuits>("_divingSuits")
        .Operation<&FishingPlaceCustomLogic::PlayWaveletsNow>("PlayWaveletsEffect")
        .Operation<&FishingPlaceCustomLogic::PlayWaterDropsNow>("PlayWaterDropsEffect")
        .Operation<&FishingPlaceCustomLogic::ShowFishingRodNow>("ShowFishingRod")
        .Operation<&FishingPlaceCustomLogic::ShowBreadNow>("ShowBread")
        .Operation<&FishingPlaceCustomLogic::ShowDivingSuitNow>("ShowDivingSuit")
        .Operation<&FishingPlaceCustomLogic::ToggleBreadToFishNow>("ToggleBreadToFish")
        .Operation<&FishingPlaceCustomLogic::HideAdditionalObjectsNow>("HideAdditionalObjects")
        .Operation<&FishingPlaceCustomLogic::PlayWaterSplashSoundNow>("PlayWaterSplashSound");
}

// Its delayed steps belong to it: a place switched off runs none of them later.
void FishingPlaceCustomLogic::OnDisable() { engine::StopAllRoutines(*this); }

void FishingPlaceCustomLogic::After(float delay, Step step) {
    // A request made while the place is inactive is dropped and does not run on the next enable.
    if (!IsActiveAndEnabled()) return;
    engine::StartRoutine(*this, RunAfter(delay, step));
}

engine::Routine FishingPlaceCustomLogic::RunAfter(float delay, Step step) {
    // Even with a zero delay the step runs a frame later, never inside the call or clip event that
    // asked for it.
    co_await WaitAtLeastAFrame(delay);
    (this->*step)();
}

void FishingPlaceCustomLogic::SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (auto* object = o.TryGet()) object->SetActive(active);
}

void FishingPlaceCustomLogic::PlayWavelets() { Play(_waveletsVfx); }

void FishingPlaceCustomLogic::PlayWaterDrops() { Play(_waterDropsVfx); }

void FishingPlaceCustomLogic::ShowFishingRod() {
    if (auto* rod = _fishingRod.TryGet()) rod->SetActive(true);
}

void FishingPlaceCustomLogic::ToggleBreadToFish() {
    // Both halves run in one step, so no frame passes between the bread going and the fish
    // appearing.
    SetBreadActive(false);
    SetFishActive(true);
}

void FishingPlaceCustomLogic::HideAdditional() {
    SetBreadActive(false);
    SetFishActive(false);
    SetSuitActive(false);
    StopWhenPlaying(_waterDropsVfx);
    StopWhenPlaying(_waveletsVfx);
}

void FishingPlaceCustomLogic::PlaySplash() {
    if (auto* spawner = _waterSplashAudioSpawner.TryGet()) spawner->PlaySound();
}

}  // namespace Tessarn
