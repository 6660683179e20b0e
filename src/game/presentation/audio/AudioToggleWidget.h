#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Toggle;
}

namespace Tessarn {

class AudioService;

/// The settings window's sound, music and vibration switches.
class AudioToggleWidget : public engine::Component {
    ENGINE_CLASS(AudioToggleWidget, engine::Component)
public:
    static void Describe(engine::ClassBuilder<AudioToggleWidget>& c);

    engine::Ref<engine::Toggle> SfxToggle;
    engine::Ref<engine::Toggle> MusicToggle;
    engine::Ref<engine::Toggle> VibrationToggle;

    /// Effects, interface, ambient and merge sounds together; saved.
    void ToggleSFX(bool active);
    void ToggleMusic(bool active);
    void ToggleVibration(bool active);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    AudioService* Service();
    AudioService* _audioService = nullptr;
};

}  // namespace Tessarn
