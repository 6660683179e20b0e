#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/framework/collections/SerializableDictionary.h"

namespace Tessarn {

class AudioSourceShell;

/// Tracks the sources a spawner started until the pool takes them back.
class SpawnedSources {
public:
    void Track(AudioSourceShell& source, engine::Object& owner);
    /// Takes every tracked source off the list, oldest first.
    std::vector<AudioSourceShell*> TakeAll();
    std::size_t Count();

private:
    void Forget(engine::Component& source);
    std::vector<engine::Ref<AudioSourceShell>> _sources;
};

/// Plays a shell (or a random one of several) where it stands: on enable, at creation or when
/// asked; its sounds end when it is disabled.
class AudioSceneSpawner : public engine::Component {
    ENGINE_CLASS(AudioSceneSpawner, engine::Component)
public:
    static void Describe(engine::ClassBuilder<AudioSceneSpawner>& c);

    /// Shell assets ("Audio/Shells/<name>").
    std::string Shell;
    std::vector<std::string> RandomShells;
    bool PlayOnAwake = false;
    bool PlayOnEnable = true;
    bool ReleaseSoundsOnDisable = true;
    bool ExcludePreviousSoundFromRandom = false;
    bool AttachAsChild = false;

    void PlaySound();
    std::size_t SpawnedCount() { return _spawnedSources.Count(); }
    /// The shell chosen last.
    const std::string& LastShell() const { return _shell; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SpawnedSources _spawnedSources;
    std::string _shell;
};

/// What a selective spawner plays for one id: a shell asset and, optionally, where.
struct AudioClipPlayInfo {
    std::string Shell;
    engine::Ref<engine::GameObject> CustomPoint;
    static void Describe(engine::ClassBuilder<AudioClipPlayInfo>& c) {
        c.Field<&AudioClipPlayInfo::Shell>("Shell").Field<&AudioClipPlayInfo::CustomPoint>("CustomPoint");
    }
};

class StringAudioClipPlayInfoDictionary : public SerializableDictionary<std::string, AudioClipPlayInfo> {};

/// Plays the sound of an id from its table; stops them all when asked or disabled.
class SelectiveAudioSceneSpawner : public engine::Component {
    ENGINE_CLASS(SelectiveAudioSceneSpawner, engine::Component)
public:
    static void Describe(engine::ClassBuilder<SelectiveAudioSceneSpawner>& c);

    StringAudioClipPlayInfoDictionary PlayInfos;
    bool ReleaseSoundsOnDisable = true;

    void PlaySoundById(const std::string& id);
    void StopSound();
    std::size_t SpawnedCount() { return _spawnedSources.Count(); }

protected:
    void OnDisable() override;

private:
    SpawnedSources _spawnedSources;
};

class StringSoundDictionary : public SerializableDictionary<std::string, engine::Ref<AudioSceneSpawner>> {};

}  // namespace Tessarn
