/*
 * Starts and stops sounds as animators enter and leave states. One spawner plays a pooled source
 * at the animator's position and remembers it per animator; the other passes the events to a
 * SelectiveAudioSceneSpawner on the animator's own object. A pooled source can also be released
 * from elsewhere, so a release handler removes its map entry.
 */
#include "game/presentation/audio/AudioAnimatorSpawner.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/framework/pools/CommonLocalPool.h"
#include "game/presentation/audio/AudioHandler.h"
#include "game/presentation/audio/AudioSceneSpawner.h"
#include "game/presentation/audio/AudioService.h"
#include "game/presentation/audio/AudioSourceShell.h"

namespace Tessarn {

AudioAnimatorSpawner::~AudioAnimatorSpawner() {
    // The release handlers look into the map: it must be empty, not gone, while they run.
    auto sources = std::move(_source);
    // Returning a source runs its release handler, which may erase from _source; the loop
    // therefore walks the moved-out map.
    _source.clear();
    for (auto& [animator, source] : sources)
        if (auto* live = source.TryGet()) live->ReturnToPool();
}

AudioSourceShell* AudioAnimatorSpawner::SourceOf(const engine::Animator& animator) const {
    auto found = _source.find(&animator);
    return found == _source.end() ? nullptr : found->second.TryGet();
}

void AudioAnimatorSpawner::Release(const engine::Animator& animator) {
    auto found = _source.find(&animator);
    if (found == _source.end()) return;
    // The reference is copied and the entry erased before the return to the pool, so the release
    // handler finds nothing left to erase.
    auto source = found->second;
    _source.erase(found);
    if (auto* live = source.TryGet()) live->ReturnToPool();
}

void AudioAnimatorSpawner::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    // Ends the sound of an earlier entry first, so an animator has at most one source here, even
    // when states are re-entered without a release on exit.
    Release(animator);
    auto* handler = AudioHandler::Instance();
    if (!handler) return;
    auto shell = AudioService::LoadShell(_shell);
    AudioSourceShell* source = handler->Play(shell.TryGet(), animator.GetTransform().Position());
    if (!source) return;
    _source[&animator] = engine::Ref<AudioSourceShell>(source);
    const engine::Animator* key = &animator;
    ObjectPoolExtensions::AddOnReleaseHandler(
        *source, engine::Delegate<void(engine::Component&)>::Unowned([this, key](engine::Component& released) {
            auto found = _source.find(key);
            // The entry may by now hold a newer source for the same animator, so it is erased only
            // if it is the released one. The key is only compared, never dereferenced.
            if (found != _source.end() && found->second.Unchecked() == &released) _source.erase(found);
        }));
}

void AudioAnimatorSpawner::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    // With the flag off, the source stays recorded after the state ends and is returned at the
    // next entry or on destruction, unless it is released sooner.
    if (ReleaseOnExitState) Release(animator);
}

SelectiveAudioSceneSpawner* SelectiveAudioAnimatorSpawner::SpawnerOf(engine::Animator& animator) {
    // The first lookup creates an empty slot. A slot that is empty or whose spawner is gone is
    // searched for again on the next event, so a spawner added later is still found.
    auto& slot = _selectiveAudioSceneSpawner[&animator];
    if (!slot.IsAlive())
        if (auto* spawner = animator.Owner().GetComponent<SelectiveAudioSceneSpawner>())
            slot = engine::Ref<SelectiveAudioSceneSpawner>(spawner);
    return slot.TryGet();
}

void SelectiveAudioAnimatorSpawner::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (auto* spawner = SpawnerOf(animator)) spawner->PlaySoundById(Key);
}

void SelectiveAudioAnimatorSpawner::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (auto* spawner = SpawnerOf(animator)) spawner->StopSound();
}

}  // namespace Tessarn
