#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/framework/singletons/SceneSingleton.h"
#include "game/presentation/audio/AudioTypes.h"

namespace Tessarn {

class AudioSceneSpawner;
class AudioSourceShell;

/// One key of the sound table and the spawner that plays it.
struct AudioPair {
    std::string Key;
    engine::Ref<AudioSceneSpawner> Source;
    static void Describe(engine::ClassBuilder<AudioPair>& c) {
        c.Field<&AudioPair::Key>("Key").Field<&AudioPair::Source>("Source");
    }
};

/// Plays the sounds named by key, from the table on its scene object, and the key requests of the
/// view bus.
class AudioHandler : public SceneSingleton<AudioHandler> {
    using Base = SceneSingleton<AudioHandler>;
    ENGINE_CLASS(AudioHandler, Base)
public:
    static void Describe(engine::ClassBuilder<AudioHandler>& c);

    /// The first entry of exactly this key; an unknown key plays nothing, silently.
    void Play(const std::string& key);
    AudioSourceShell* Play(const AudioClipShell* shell, const glm::vec3& position);
    /// A tap that hit nothing.
    void PlayMissClick();

    engine::Ref<AudioSceneSpawner> _missClick;
    engine::Ref<AudioSceneSpawner> _isHardCurrencyAudioSceneSpawner;
    std::vector<AudioPair> _audioPairList;

protected:
    void Init() override;

private:
    void OnAudioTrigger(const EventAudioTrigger& e);
    static void PlaySpawner(const engine::Ref<AudioSceneSpawner>& spawner);
};

}  // namespace Tessarn
