/*
 * Keeps the audio listener with the world camera and ties the settings switches to the audio and
 * vibration state. Each late update places the listener's transform and then hands it to the audio
 * device. The switches gain their handlers in Awake, show the current state on enable, and pass a
 * change on to AudioService or VibrationManager.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene3d/CameraComponent.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/ui/Toggle.h"
#include "game/device/vibration/VibrationManager.h"
#include "game/framework/services/Get.h"
#include "game/presentation/audio/AudioCameraProjectionUtil.h"
#include "game/presentation/audio/AudioListenerUpdater.h"
#include "game/presentation/audio/AudioService.h"
#include "game/presentation/audio/AudioToggleWidget.h"

namespace Tessarn {

void AudioListenerUpdater::LateUpdate(float) {
    auto& transform = GetTransform();
    auto* camera = AudioCameraProjectionUtil::WorldCamera();
    // With no world camera the listener rests at the origin, unrotated: glm's quaternion
    // constructor takes w first, so 1, 0, 0, 0 is the identity.
    if (!camera) {
        transform.SetPosition(glm::vec3(0));
        transform.SetRotation(glm::quat(1, 0, 0, 0));
    } else {
        const auto& view = camera->GetTransform();
        // The position is a point worked out from the camera's place and direction, while the
        // rotation is copied as it is, so that left and right match the view.
        transform.SetPosition(AudioCameraProjectionUtil::CenterPlanePoint(view.Position(), view.Forward()));
        transform.SetRotation(view.Rotation());
    }
    if (auto* audio = engine::Application::Current().Find<engine::Audio>())
        audio->SetListener(transform.Position(), transform.Forward(), transform.Up());
}

void AudioToggleWidget::Describe(engine::ClassBuilder<AudioToggleWidget>& c) {
    c.Field<&AudioToggleWidget::SfxToggle>("SfxToggle")
        .Field<&AudioToggleWidget::MusicToggle>("MusicToggle")
        .Field<&AudioToggleWidget::VibrationToggle>("VibrationToggle");
}

AudioService* AudioToggleWidget::Service() {
    // A failed lookup is not remembered, so the next call tries again.
    if (!_audioService) _audioService = Get::Service<AudioService>();
    return _audioService;
}

void AudioToggleWidget::Awake() {
    if (auto* toggle = SfxToggle.TryGet()) toggle->OnValueChanged.Add(engine::Bind<&AudioToggleWidget::ToggleSFX>(this));
    if (auto* toggle = MusicToggle.TryGet())
        toggle->OnValueChanged.Add(engine::Bind<&AudioToggleWidget::ToggleMusic>(this));
    if (auto* toggle = VibrationToggle.TryGet())
        toggle->OnValueChanged.Add(engine::Bind<&AudioToggleWidget::ToggleVibration>(this));
}

void AudioToggleWidget::OnEnable() {
    // The vibration switch does not depend on this service and is set even when the lookup gives
    // null.
    auto* service = Service();
    // Showing the state is not a change: the switches are set without telling their listeners.
    if (auto* toggle = SfxToggle.TryGet(); toggle && service) toggle->SetIsOn(!service->GetMute(AudioGroup::Sfx), false);
    if (auto* toggle = MusicToggle.TryGet(); toggle && service)
        toggle->SetIsOn(!service->GetMute(AudioGroup::Music), false);
    if (auto* toggle = VibrationToggle.TryGet()) toggle->SetIsOn(VibrationManager::IsVibrationEnable(), false);
}

void AudioToggleWidget::ToggleSFX(bool active) {
    auto* service = Service();
    if (!service) return;
    // A switch that is on means not muted, hence the negation: active true sends mute false to the
    // four groups. They change together here, so OnEnable reads Sfx alone to show them.
    for (AudioGroup group : {AudioGroup::Sfx, AudioGroup::UI, AudioGroup::Ambient, AudioGroup::Merge})
        service->ToggleMute(group, !active, true);
}

void AudioToggleWidget::ToggleMusic(bool active) {
    if (auto* service = Service()) service->ToggleMute(AudioGroup::Music, !active, true);
}

void AudioToggleWidget::ToggleVibration(bool active) { VibrationManager::SetVibrationState(active); }

}  // namespace Tessarn
