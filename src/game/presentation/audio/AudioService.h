#pragma once
#include <map>
#include <string>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "game/framework/services/Service.h"
#include "game/presentation/audio/AudioTypes.h"

namespace engine {
class AudioMixer;
}

namespace Tessarn {

class AudioSourceShell;
class GameStatisticService;
struct AudioSettings;
struct EventProgressLoaded;

/// Plays sounds from pooled sources and owns the mixer groups' mutes: silent from the start until
/// the progress is loaded, then as the player's saved switches say.
class AudioService : public Service {
public:
    static constexpr const char* EXP_PARAM_SFX_VOL = "SfxVolume";
    static constexpr const char* EXP_PARAM_MUSIC_VOL = "MusicVolume";
    static constexpr const char* EXP_PARAM_AMBIENT_VOL = "AmbientVolume";
    static constexpr const char* EXP_PARAM_GUI_VOL = "GuiVolume";
    static constexpr const char* EXP_PARAM_MERGE_VOL = "MergeVolume";
    static constexpr const char* EXP_PARAM_MASTER_VOL = "MasterVolume";
    /// A muted group's level; the mixer takes it as silence.
    static constexpr float kMutedDb = -1000;

    AudioService();
    ~AudioService() override;

    void Init() override;
    void OnStart() override;

    /// Spawns a source at `position` (slid down to the ground along the camera's view when
    /// `projectForCamera`), routes it to the group's mixer group and starts it.
    AudioSourceShell* Play(const engine::Shared<engine::AudioClip>& clip, const glm::vec3& position, AudioGroup group,
                           bool loop, float volume, bool audio3D, bool projectForCamera);
    AudioSourceShell* Play(const engine::Shared<engine::AudioClip>& clip, const glm::vec3& position, AudioGroup group) {
        return Play(clip, position, group, false, 1, false, true);
    }
    AudioSourceShell* Play(const engine::Shared<engine::AudioClip>& clip, const glm::vec3& position) {
        return Play(clip, position, AudioGroup::Undefined);
    }
    AudioSourceShell* Play(const engine::Shared<engine::AudioClip>& clip) { return Play(clip, glm::vec3(0)); }
    /// A shell's clip with its group, looping, level and placement; none (logged) without a shell
    /// or a clip.
    AudioSourceShell* Play(const AudioClipShell* shell, const glm::vec3& position);
    AudioSourceShell* Play(const AudioClipShell* shell);

    void ToggleMute(AudioGroup group, bool mute, bool save);
    bool GetMute(AudioGroup group) const;
    /// The group's parameter, in decibels.
    void SetVolume(AudioGroup group, float volume);
    float GetVolume(AudioGroup group) const;
    /// The exposed parameter of the group; empty for Undefined.
    static std::string GetParamByGroup(AudioGroup group);
    float MasterVolume() const;
    void SetMasterVolume(float decibels);

    /// A clip under the assets ("Sounds/ui_tap.wav"); empty (logged) when unsafe or unreadable.
    static engine::Shared<engine::AudioClip> LoadClip(const std::string& path);
    /// A shell asset under the assets ("Audio/Shells/ui_tap"); empty (logged) when missing.
    static engine::Shared<AudioClipShell> LoadShell(const std::string& path);

private:
    void OnProgressLoaded(const EventProgressLoaded& e);
    void ApplySavedMutes();
    std::string MixerGroupOf(AudioGroup group) const;
    static engine::AudioMixer* Mixer();
    static const AudioSettings& Settings();

    std::map<std::string, float> _initialVolumes;
    std::map<int, bool> _mutes;
    GameStatisticService* _gameStatisticService = nullptr;
};

}  // namespace Tessarn
