/*
 * Starts sounds at scene objects through AudioService and remembers the sources so they can be
 * ended with the spawner. Both spawners follow one path: pick a shell, load it, play it, then
 * track the source. A release handler takes a source off the list when it goes back to the pool,
 * and disabling the spawner returns those still listed.
 */
#include "game/presentation/audio/AudioSceneSpawner.h"

#include "engine/scene/Transform.h"
#include "game/framework/pools/CommonLocalPool.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/CollectionExtensions.h"
#include "game/presentation/audio/AudioService.h"
#include "game/presentation/audio/AudioSourceShell.h"

namespace Tessarn {

// The handler captures this list, which lives inside the owner, so it is bound to the owner's
// lifetime.
void SpawnedSources::Track(AudioSourceShell& source, engine::Object& owner) {
    _sources.emplace_back(&source);
    ObjectPoolExtensions::AddOnReleaseHandler(
        source, engine::Delegate<void(engine::Component&)>::Bound(engine::Ref<engine::Object>(&owner),
                                                                  [this](engine::Component& c) { Forget(c); }));
}

// Compares addresses only, without asking whether the Ref is still alive.
void SpawnedSources::Forget(engine::Component& source) {
    std::erase_if(_sources, [&](const engine::Ref<AudioSourceShell>& s) { return s.Unchecked() == &source; });
}

std::vector<AudioSourceShell*> SpawnedSources::TakeAll() {
    std::vector<AudioSourceShell*> live;
    for (const auto& source : _sources)
        if (auto* s = source.TryGet()) live.push_back(s);
    // The list is emptied before the caller returns the sources, because each return can call
    // Forget, which erases from this same list.
    _sources.clear();
    return live;
}

// Drops sources that were destroyed without passing through Forget before counting.
std::size_t SpawnedSources::Count() {
    std::erase_if(_sources, [](const engine::Ref<AudioSourceShell>& s) { return !s.IsAlive(); });
    return _sources.size();
}

void AudioSceneSpawner::Describe(engine::ClassBuilder<AudioSceneSpawner>& c) {
    c.Field<&AudioSceneSpawner::Shell>("Shell")
        .Field<&AudioSceneSpawner::RandomShells>("RandomShells")
        .Field<&AudioSceneSpawner::PlayOnAwake>("PlayOnAwake")
        .Field<&AudioSceneSpawner::PlayOnEnable>("PlayOnEnable")
        .Field<&AudioSceneSpawner::ReleaseSoundsOnDisable>("ReleaseSoundsOnDisable")
        .Field<&AudioSceneSpawner::ExcludePreviousSoundFromRandom>("ExcludePreviousSoundFromRandom")
        .Field<&AudioSceneSpawner::AttachAsChild>("AttachAsChild");
}

void AudioSceneSpawner::Awake() {
    if (PlayOnAwake) PlaySound();
}

void AudioSceneSpawner::OnEnable() {
    if (PlayOnEnable) PlaySound();
}

void AudioSceneSpawner::PlaySound() {
    std::string chosen = Shell;
    if (!RandomShells.empty()) {
        const std::string previous = _shell;
        const bool exclude = ExcludePreviousSoundFromRandom;
        // With exclusion on, shells a and b and a played last, only b passes the filter.
        chosen = CollectionExtensions::GetRandom<std::string>(
            RandomShells, [&](const std::string& s) { return !exclude || s != previous; });
    }
    // Stored before the service is looked up, so LastShell and the next exclusion follow the
    // choice even if no sound starts.
    _shell = chosen;
    auto* service = Get::Service<AudioService>();
    if (!service) return;
    auto shell = AudioService::LoadShell(chosen);
    AudioSourceShell* source = service->Play(shell.TryGet(), GetTransform().Position());
    if (!source) return;
    if (AttachAsChild) source->Owner().SetParent(&Owner(), false);
    _spawnedSources.Track(*source, *this);
}

// With ReleaseSoundsOnDisable off, the sources stay tracked and are not ended here.
void AudioSceneSpawner::OnDisable() {
    if (!ReleaseSoundsOnDisable) return;
    for (AudioSourceShell* source : _spawnedSources.TakeAll()) {
        if (!AttachAsChild) {
            source->ReturnToPool();
            continue;
        }
        // A child can't leave its parent while the parent is being switched off.
        RoutineHelper::NextUpdate(engine::Delegate<void()>::Bound(engine::Ref<engine::Object>(source),
                                                                  [source] { source->ReturnToPool(); }));
    }
}

void SelectiveAudioSceneSpawner::Describe(engine::ClassBuilder<SelectiveAudioSceneSpawner>& c) {
    c.Field<&SelectiveAudioSceneSpawner::PlayInfos>("PlayInfos")
        .Field<&SelectiveAudioSceneSpawner::ReleaseSoundsOnDisable>("ReleaseSoundsOnDisable");
}

// An unknown id or an entry without a shell is ignored silently, unlike AudioSceneSpawner, where
// an empty shell path reaches the service and is logged.
void SelectiveAudioSceneSpawner::PlaySoundById(const std::string& id) {
    auto info = PlayInfos.Get(id);
    if (!info || info->Shell.empty()) return;
    auto* service = Get::Service<AudioService>();
    if (!service) return;
    auto shell = AudioService::LoadShell(info->Shell);
    auto* point = info->CustomPoint.TryGet();
    // A custom point that is unset or destroyed falls back to the spawner's own position.
    const glm::vec3 at = point ? point->GetTransform().Position() : GetTransform().Position();
    if (AudioSourceShell* source = service->Play(shell.TryGet(), at)) _spawnedSources.Track(*source, *this);
}

// The sources can be returned at once, even from OnDisable, since this spawner never makes them
// its children.
void SelectiveAudioSceneSpawner::StopSound() {
    for (AudioSourceShell* source : _spawnedSources.TakeAll()) source->ReturnToPool();
}

void SelectiveAudioSceneSpawner::OnDisable() {
    if (ReleaseSoundsOnDisable) StopSound();
}

}  // namespace Tessarn
