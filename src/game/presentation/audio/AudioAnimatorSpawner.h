#pragma once
#include <map>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace Tessarn {

class AudioSourceShell;
class SelectiveAudioSceneSpawner;

/// A state's sound: started when an animator enters the state (ending the one it started there
/// before), returned when it leaves (unless told otherwise) and when the behaviour goes away.
class AudioAnimatorSpawner : public engine::StateBehaviour {
public:
    /// A shell asset path.
    std::string _shell;
    bool ReleaseOnExitState = true;

    ~AudioAnimatorSpawner() override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    /// The source started for `animator` that the pool has not taken back yet.
    AudioSourceShell* SourceOf(const engine::Animator& animator) const;

private:
    void Release(const engine::Animator& animator);
    // One source per animator playing the state; a source the pool took back is forgotten.
    std::map<const engine::Animator*, engine::Ref<AudioSourceShell>> _source;
};

/// A state's sound by id from the selective spawner on the animator's object.
class SelectiveAudioAnimatorSpawner : public engine::StateBehaviour {
public:
    std::string Key;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;

private:
    SelectiveAudioSceneSpawner* SpawnerOf(engine::Animator& animator);
    std::map<const engine::Animator*, engine::Ref<SelectiveAudioSceneSpawner>> _selectiveAudioSceneSpawner;
};

}  // namespace Tessarn
