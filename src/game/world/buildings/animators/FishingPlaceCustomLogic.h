#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class ParticleEmitter;
}  // namespace engine

namespace Tessarn {

class AudioSceneSpawner;

/// The props and effects of a fishing place that its clips and use-place events call on, each a
/// given number of seconds later: ripples, drips, the rod, bread turning into fish, diving suits,
/// the splash. A missing object is skipped; the delayed steps end with the component.
class FishingPlaceCustomLogic : public engine::Component {
    ENGINE_CLASS(FishingPlaceCustomLogic, engine::Component)
public:
    static void Describe(engine::ClassBuilder<FishingPlaceCustomLogic>& c);

    void PlayWaveletsEffectDelayed(float delay) { After(delay, &FishingPlaceCustomLogic::PlayWavelets); }
    void PlayWaterDropsEffectDelayed(float delay) { After(delay, &FishingPlaceCustomLogic::PlayWaterDrops); }
    void ShowFishingRodDelayed(float delay) { After(delay, &FishingPlaceCustomLogic::ShowFishingRod); }
    void ShowBreadDelayed(float delay) { After(delay, &FishingPlaceCustomLogic::ShowBread); }
    void ShowDivingSuitDelayed(float delay) { After(delay, &FishingPlaceCustomLogic::ShowDivingSuits); }
    void ToggleBreadToFishDelayed(float delay) { After(delay, &FishingPlaceCustomLogic::ToggleBreadToFish); }
    /// Hides bread, fish and suits and stops the drops and ripples; the rod stays as it is.
    void HideAdditionalObjects(float delay) { After(delay, &FishingPlaceCustomLogic::HideAdditional); }
    void PlayWaterSplashSoundDelayed(float delay) { After(delay, &FishingPlaceCustomLogic::PlaySplash); }

    void SetBreadActive(bool active) { SetAllActive(_breadObjects, active); }
    void SetFishActive(bool active) { SetAllActive(_fishObjects, active); }
    void SetSuitActive(bool active) { SetAllActive(_divingSuits, active); }

    engine::Ref<engine::ParticleEmitter> _waveletsVfx;
    engine::Ref<engine::ParticleEmitter> _waterDropsVfx;
    engine::Ref<engine::GameObject> _fishingRod;
    engine::Ref<AudioSceneSpawner> _waterSplashAudioSpawner;
    std::vector<engine::Ref<engine::GameObject>> _fishObjects;
    std::vector<engine::Ref<engine::GameObject>> _breadObjects;
    std::vector<engine::Ref<engine::GameObject>> _divingSuits;

protected:
    void OnDisable() override;

private:
    using Step = void (FishingPlaceCustomLogic::*)();
    void After(float delay, Step step);
    engine::Routine RunAfter(float delay, Step step);
    static void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active);

    void PlayWavelets();
    void PlayWaterDrops();
    void ShowFishingRod();
    void ShowBread() { SetBreadActive(true); }
    void ShowDivingSuits() { SetSuitActive(true); }
    void ToggleBreadToFish();
    void HideAdditional();
    void PlaySplash();

    // Bindable without a delay: a clip event's own moment is the delay there.
    void PlayWaveletsNow() { PlayWaveletsEffectDelayed(0.0f); }
    void PlayWaterDropsNow() { PlayWaterDropsEffectDelayed(0.0f); }
    void ShowFishingRodNow() { ShowFishingRodDelayed(0.0f); }
    void ShowBreadNow() { ShowBreadDelayed(0.0f); }
    void ShowDivingSuitNow() { ShowDivingSuitDelayed(0.0f); }
    void ToggleBreadToFishNow() { ToggleBreadToFishDelayed(0.0f); }
    void HideAdditionalObjectsNow() { HideAdditionalObjects(0.0f); }
    void PlayWaterSplashSoundNow() { PlayWaterSplashSoundDelayed(0.0f); }
};

}  // namespace Tessarn
