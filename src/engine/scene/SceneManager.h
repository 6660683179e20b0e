#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/scene/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

/// Named scenes, loaded alone or additively. A scene is made by a builder registered under its
/// name and build index (templates register one per scene file). The loaded-scene notification
/// carries the scene, whose build index it tells.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    void Register(const std::string& name, int buildIndex, Builder builder);
    bool IsRegistered(const std::string& name) const;

    /// Makes the scene now; with Single the other scenes (but the persistent one) are destroyed
    /// first. Returns nullptr, with a log line, for an unknown name.
    Scene* Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    void Unload(Scene& scene);

    Scene* Active() const { return _active; }
    void SetActive(Scene& scene) { _active = &scene; }
    std::vector<Scene*> Loaded() const;
    Scene* Find(const std::string& name) const;
    /// Objects moved here survive every load.
    Scene& Persistent() { return *_persistent; }

    /// Each loaded scene, after all its objects woke.
    Multicast<Scene&> SceneLoaded;
    Multicast<Scene&> SceneUnloaded;

    /// Calls `f` on every loaded scene, the persistent one first.
    void ForEach(const std::function<void(Scene&)>& f);
    void CollectDestroyed();
    void UnloadAll();

private:
    struct Entry {
        std::string Name;
        int BuildIndex;
        Builder Build;
    };
    std::vector<Entry> _registered;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::vector<std::unique_ptr<Scene>> _unloading;
    Scene* _active = nullptr;
};

}  // namespace engine
