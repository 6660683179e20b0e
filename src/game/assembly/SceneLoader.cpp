/*
 * Starts additive scene loads and unloads and runs the callers' callbacks when the scene manager
 * reports one done. Callbacks sit in two queues held by an object installed in the application,
 * which is created at first use and listens to the manager's events from then on. A report empties
 * the whole queue, whichever scene it concerns.
 */
#include "game/assembly/SceneLoader.h"

#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace Tessarn {

namespace {

/// The callbacks waiting for the next scene load or unload, one set per application.
class SceneLoadWaiters : public engine::Lifetime {
public:
    static SceneLoadWaiters& Of(engine::Application& app) {
        if (auto* waiters = app.Find<SceneLoadWaiters>()) return *waiters;
        // The events are hooked up only on the path that installs the object, so a second call
        // finds it and does not subscribe twice, which would run the queues twice per event.
        auto& made = app.Install(std::make_unique<SceneLoadWaiters>());
        app.Scenes().SceneLoaded.Add<&SceneLoadWaiters::OnLoaded>(&made);
        app.Scenes().SceneUnloaded.Add<&SceneLoadWaiters::OnUnloaded>(&made);
        return made;
    }

    std::vector<engine::Delegate<void()>> Loads;
    std::vector<engine::Delegate<void()>> Unloads;

private:
    void OnLoaded(engine::Scene&) { Run(Loads); }
    void OnUnloaded(engine::Scene&) { Run(Unloads); }
    // Each waiter is removed before it runs, so one that waits again waits for the next scene.
    static void Run(std::vector<engine::Delegate<void()>>& waiting) {
        std::vector<engine::Delegate<void()>> due;
        // With two waiters queued, both move to the local list and the member is left empty. A
        // callback that queues another grows the member, not the vector being iterated.
        due.swap(waiting);
        for (auto& callback : due)
            if (callback.IsAlive()) callback();
    }
};

}  // namespace

void SceneLoader::LoadAdditiveSceneAsync(const std::string& sceneName, engine::Delegate<void()> callback) {
    auto& app = engine::Application::Current();
    // Queued before the load starts, so a load that reports at once still finds its callback.
    SceneLoadWaiters::Of(app).Loads.push_back(std::move(callback));
    app.Scenes().Load(sceneName, engine::LoadSceneMode::Additive);
}

void SceneLoader::UnloadAdditiveSceneAsync(const std::string& sceneName, engine::Delegate<void()> callback) {
    auto& app = engine::Application::Current();
    engine::Scene* scene = app.Scenes().Find(sceneName);
    if (!scene) {
        engine::Log::Warning("[SceneLoader] no loaded scene \"{}\" to unload", sceneName);
        return;
    }
    // Queued only once the scene is found; otherwise the callback would stay behind and run at the
    // unload of some unrelated scene.
    SceneLoadWaiters::Of(app).Unloads.push_back(std::move(callback));
    app.Scenes().Unload(*scene);
}

}  // namespace Tessarn
