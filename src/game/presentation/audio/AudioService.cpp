/*
 * Turns play requests into configured pooled sources and controls each group's level on the
 * engine's mixer. A shell request is resolved to a clip and its settings, then handed to the clip
 * overload, which spawns the source and starts it. Init has to run before any mute, because it
 * records the levels that unmuting restores. OnStart then mutes the groups, and the loaded
 * progress applies the saved switches.
 */
#include "game/presentation/audio/AudioService.h"

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/scene3d/CameraComponent.h"
#include "game/framework/config/SettingsLinker.h"
#include "game/framework/pools/CommonLocalPool.h"
#include "game/framework/services/Get.h"
#include "game/presentation/audio/AudioCameraProjectionUtil.h"
#include "game/presentation/audio/AudioSourceShell.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressEvents.h"

namespace Tessarn {

namespace {
constexpr AudioGroup kGroups[] = {AudioGroup::Undefined, AudioGroup::Sfx, AudioGroup::Music,
                                  AudioGroup::Ambient,   AudioGroup::UI,  AudioGroup::Merge};

std::string Vec(const glm::vec3& v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")"; }
}  // namespace

AudioService::AudioService() = default;
AudioService::~AudioService() = default;

// Looked up on each call and null without an application or its audio, so callers test the result.
engine::AudioMixer* AudioService::Mixer() {
    if (!engine::Application::Exists()) return nullptr;
    auto* audio = engine::Application::Current().Find<engine::Audio>();
    return audio ? &audio->Mixer() : nullptr;
}

// The static defaults keep the returned reference valid when no settings are linked.
const AudioSettings& AudioService::Settings() {
    static const AudioSettings defaults;
    auto* linker = Get::Settings();
    return linker ? linker->Audio : defaults;
}

// Both the mixer calls and the keys of _initialVolumes use this name. An empty result tells
// callers that the group has no level to set.
std::string AudioService::GetParamByGroup(AudioGroup group) {
    switch (group) {
        case AudioGroup::Sfx: return EXP_PARAM_SFX_VOL;
        case AudioGroup::Music: return EXP_PARAM_MUSIC_VOL;
        case AudioGroup::Ambient: return EXP_PARAM_AMBIENT_VOL;
        case AudioGroup::UI: return EXP_PARAM_GUI_VOL;
        case AudioGroup::Merge: return EXP_PARAM_MERGE_VOL;
        default: return {};
    }
}

// These names come from the settings, while Init derives its group names from the parameters. The
// default settings use the same names, such as Sfx and Gui, so sounds land in the groups Init
// makes sure exist.
std::string AudioService::MixerGroupOf(AudioGroup group) const {
    const AudioSettings& settings = Settings();
    switch (group) {
        case AudioGroup::Sfx: return settings.GroupFX;
        case AudioGroup::Music: return settings.GroupMusic;
        case AudioGroup::Ambient: return settings.GroupAmbient;
        case AudioGroup::UI: return settings.GroupUI;
        case AudioGroup::Merge: return settings.GroupMerge;
        default: return {};
    }
}

void AudioService::Init() {
    _gameStatisticService = Get::Service<GameStatisticService>();
    engine::AudioMixer* mixer = Mixer();
    const std::string top = Settings().Mixer;
    for (AudioGroup group : kGroups) {
        _mutes[static_cast<int>(group)] = false;
        const std::string param = GetParamByGroup(group);
        if (param.empty() || !mixer) continue;
        // The mixer's groups are named after their parameters: "GuiVolume" belongs to "Gui".
        const std::string name = param.substr(0, param.size() - 6);
        if (!mixer->HasGroup(name)) mixer->AddGroup(name, mixer->HasGroup(top) ? top : "Master");
        // Read while nothing is muted yet; after OnStart this would record kMutedDb as the normal
        // level. A parameter without a value counts as 0 dB.
        _initialVolumes[param] = mixer->GetFloat(param).value_or(0);
    }
    Subscribe<EventProgressLoaded>(engine::Bind<&AudioService::OnProgressLoaded>(this));
}

// Saving is off, so this temporary silence never overwrites the player's stored switches.
void AudioService::OnStart() {
    for (AudioGroup group : {AudioGroup::Sfx, AudioGroup::UI, AudioGroup::Music, AudioGroup::Ambient, AudioGroup::Merge})
        ToggleMute(group, true, false);
}

void AudioService::OnProgressLoaded(const EventProgressLoaded&) { ApplySavedMutes(); }

void AudioService::ApplySavedMutes() {
    // Looked up again in case the service wasn't available yet during Init.
    if (!_gameStatisticService) _gameStatisticService = Get::Service<GameStatisticService>();
    if (!_gameStatisticService) return;
    const auto& statistic = _gameStatisticService->GeneralStatistic();
    const bool sfx = statistic.SfxMute, ui = statistic.UiMute, music = statistic.MusicMute;
    ToggleMute(AudioGroup::Sfx, sfx, true);
    ToggleMute(AudioGroup::UI, ui, true);
    ToggleMute(AudioGroup::Music, music, true);
    // Ambient and Merge have no switch of their own and follow the Sfx one: SfxMute set to true
    // silences all three groups.
    ToggleMute(AudioGroup::Ambient, sfx, true);
    ToggleMute(AudioGroup::Merge, sfx, true);
}

// Records the mute even without a mixer, so GetMute still answers correctly.
void AudioService::ToggleMute(AudioGroup group, bool mute, bool save) {
    if (group == AudioGroup::Undefined) return;
    _mutes[static_cast<int>(group)] = mute;
    const std::string param = GetParamByGroup(group);
    if (auto* mixer = Mixer(); mixer && !param.empty()) {
        auto initial = _initialVolumes.find(param);
        // If Init read -5 dB, muting writes -1000 and unmuting writes -5 again. Without a recorded
        // level, unmuting gives 0 dB.
        mixer->SetFloat(param, mute ? kMutedDb : (initial != _initialVolumes.end() ? initial->second : 0.f));
    }
    if (!save) return;
    if (!_gameStatisticService) _gameStatisticService = Get::Service<GameStatisticService>();
    if (!_gameStatisticService) return;
    auto& statistic = _gameStatisticService->GeneralStatistic();
    // Points at the saved switch to change. Ambient and Merge get null, so toggling them affects
    // only the mixer and the mute map.
    bool* stored = group == AudioGroup::Sfx ? &statistic.SfxMute
                   : group == AudioGroup::UI ? &statistic.UiMute
                   : group == AudioGroup::Music ? &statistic.MusicMute
                                               : nullptr;
    // An unchanged switch skips the save, which is why ApplySavedMutes can pass true without
    // writing anything.
    if (!stored || *stored == mute) return;
    *stored = mute;
    // Written at once: nothing else writes the device statistics before the game is closed.
    _gameStatisticService->Save();
}

// Reads the recorded switch, not the mixer's level; a group never recorded counts as unmuted.
bool AudioService::GetMute(AudioGroup group) const {
    auto found = _mutes.find(static_cast<int>(group));
    return found != _mutes.end() && found->second;
}

// Writes the same parameter as ToggleMute but leaves the recorded mute and the initial level
// alone.
void AudioService::SetVolume(AudioGroup group, float volume) {
    const std::string param = GetParamByGroup(group);
    if (auto* mixer = Mixer(); mixer && !param.empty()) mixer->SetFloat(param, volume);
}

float AudioService::GetVolume(AudioGroup group) const {
    const std::string param = GetParamByGroup(group);
    auto* mixer = Mixer();
    return mixer && !param.empty() ? mixer->GetFloat(param).value_or(0) : 0;
}

float AudioService::MasterVolume() const {
    auto* mixer = Mixer();
    return mixer ? mixer->GetFloat(EXP_PARAM_MASTER_VOL).value_or(0) : 0;
}

void AudioService::SetMasterVolume(float decibels) {
    if (auto* mixer = Mixer()) mixer->SetFloat(EXP_PARAM_MASTER_VOL, decibels);
}

AudioSourceShell* AudioService::Play(const engine::Shared<engine::AudioClip>& clip, const glm::vec3& position,
                                     AudioGroup group, bool loop, float volume, bool audio3D, bool projectForCamera) {
    glm::vec3 at = position;
    // For position (1, 2, 0) and a view direction of (0.6, -0.8, 0), the sound goes to (2.2, 0,
    // 0). Without a world camera the position stays as given.
    if (projectForCamera)
        if (auto* camera = AudioCameraProjectionUtil::WorldCamera())
            at = AudioCameraProjectionUtil::ProjectOnGround(position, camera->GetTransform().Forward());
    const std::string& sourceTemplate = Settings().SourceTemplate;
    auto* shell = ObjectPoolExtensions::Spawn<AudioSourceShell>(sourceTemplate, at);
    if (!shell) {
        engine::Log::Error("[Audio] the source template \"{}\" gave no AudioSourceShell", sourceTemplate);
        return nullptr;
    }
    // Sources are reused, so these values are written for each sound, and before Play so that it
    // starts with them.
    shell->Loop = loop;
    shell->Volume = volume;
    shell->SpatialBlend = audio3D ? 1.f : 0.f;
    const auto value = static_cast<int>(group);
    // Takes Merge as the highest group value. A group added after it would get a configured source
    // that isn't started, unless this bound moves too.
    if (value < 0 || value > static_cast<int>(AudioGroup::Merge)) return shell;
    shell->Play(clip, MixerGroupOf(group));
    return shell;
}

AudioSourceShell* AudioService::Play(const AudioClipShell* shell, const glm::vec3& position) {
    if (!shell) {
        engine::Log::Error("[Audio] No shell set, could not play audio at pos {}.", Vec(position));
        return nullptr;
    }
    // An empty path skips loading, so an unset clip and one that failed to load end in the same
    // error below.
    auto clip = shell->Clip.empty() ? engine::Shared<engine::AudioClip>() : LoadClip(shell->Clip);
    if (!clip) {
        engine::Log::Error("[Audio] No clip set for audio clip shell {}! Position: {}", shell->Name, Vec(position));
        return nullptr;
    }
    // Sounds played from a shell are always projected for the camera.
    return Play(clip, position, shell->Group, shell->IsLooping, shell->VolumeMult, shell->Spacial3d, true);
}

// A null shell passes this test on purpose of the call below, which logs it and returns null.
AudioSourceShell* AudioService::Play(const AudioClipShell* shell) {
    if (shell && shell->Clip.empty()) {
        engine::Log::Error("[Audio] No clip set for audio clip shell {}!", shell->Name);
        return nullptr;
    }
    return Play(shell, glm::vec3(0));
}

engine::Shared<engine::AudioClip> AudioService::LoadClip(const std::string& path) {
    // The path is checked before it is resolved to a file.
    if (!engine::Application::Exists() || !engine::Resources::CheckPath(path)) return {};
    auto& app = engine::Application::Current();
    auto* audio = app.Find<engine::Audio>();
    if (!audio) return {};
    return audio->Clip(engine::InstallResources(app).FileOf(path, ".wav"));
}

// An empty path gives an empty handle, which Play then reports as a missing shell.
engine::Shared<AudioClipShell> AudioService::LoadShell(const std::string& path) {
    if (path.empty() || !engine::Application::Exists()) return {};
    return engine::InstallResources(engine::Application::Current()).LoadData<AudioClipShell>(path);
}

}  // namespace Tessarn
