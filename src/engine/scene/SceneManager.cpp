/*
 * Makes scenes from registered builders and holds them as persistent, loaded, or unloaded but not
 * yet freed. Load builds under a wake guard, so components wake when that guard ends and
 * SceneLoaded goes out after it. Unload destroys the objects and sends SceneUnloaded at once,
 * while the scene itself stays in memory until CollectDestroyed or UnloadAll.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"

namespace engine {

SceneManager::SceneManager() : _persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::Register(const std::string& name, int buildIndex, Builder builder) {
    for (auto& e : _registered)
        if (e.Name == name) {
            // A repeated name replaces the entry in place, so each name stays in the list once.
            e.BuildIndex = buildIndex;
            e.Build = std::move(builder);
            return;
        }
    _registered.push_back(Entry{name, buildIndex, std::move(builder)});
}

bool SceneManager::IsRegistered(const std::string& name) const {
    return std::any_of(_registered.begin(), _registered.end(), [&](const Entry& e) { return e.Name == name; });
}

Scene* SceneManager::Load(const std::string& name, LoadSceneMode mode) {
    auto it = std::find_if(_registered.begin(), _registered.end(), [&](const Entry& e) { return e.Name == name; });
    if (it == _registered.end()) {
        Log::Error("[Scene] Scene \"{}\" is not registered", name);
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        while (!_loaded.empty()) Unload(*_loaded.back());
    }
    _loaded.push_back(std::make_unique<Scene>(it->Name, it->BuildIndex));
    Scene& scene = *_loaded.back();
    if (!_active || mode == LoadSceneMode::Single) _active = &scene;
    // Copied, because a builder may register scenes itself, and a growing _registered would move
    // the entry while it runs.
    Builder build = it->Build;
    {
        Scene::WakeGuard guard(scene);
        Guarded("Scene", "building scene " + name + " failed", [&] { build(scene); });
    }
    SceneLoaded.Invoke(scene);
    return &scene;
}

void SceneManager::Unload(Scene& scene) {
    auto it = std::find_if(_loaded.begin(), _loaded.end(), [&](auto& s) { return s.get() == &scene; });
    if (it == _loaded.end()) return;
    std::unique_ptr<Scene> owned = std::move(*it);
    // Out of the list before any hook runs, so a hook that unloads the same scene again finds
    // nothing to do.
    _loaded.erase(it);
    // The active role falls to the scene loaded longest ago, or to none.
    if (_active == &scene) _active = _loaded.empty() ? nullptr : _loaded.front().get();
    owned->DestroyAll();
    SceneUnloaded.Invoke(*owned);
    // Freed at the end of the frame, so callers inside this frame still hold valid memory.
    _unloading.push_back(std::move(owned));
}

std::vector<Scene*> SceneManager::Loaded() const {
    std::vector<Scene*> scenes;
    for (auto& s : _loaded) scenes.push_back(s.get());
    return scenes;
}

Scene* SceneManager::Find(const std::string& name) const {
    for (auto& s : _loaded)
        if (s->Name() == name) return s.get();
    return nullptr;
}

void SceneManager::ForEach(const std::function<void(Scene&)>& f) {
    f(*_persistent);
    // Scenes loaded during the walk wait for the next frame.
    std::vector<Ref<Scene>> scenes;
    for (auto& s : _loaded) scenes.emplace_back(s.get());
    for (auto& s : scenes)
        if (s) f(*s);
}

void SceneManager::CollectDestroyed() {
    _persistent->CollectDestroyed();
    for (auto& s : _loaded) s->CollectDestroyed();
    _unloading.clear();
}

void SceneManager::UnloadAll() {
    while (!_loaded.empty()) Unload(*_loaded.back());
    _persistent->DestroyAll();
    _unloading.clear();
    // Frees the persistent scene's objects; the scene itself stays usable.
    _persistent->CollectDestroyed();
}

}  // namespace engine
