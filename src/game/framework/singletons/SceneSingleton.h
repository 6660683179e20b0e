#pragma once
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Tessarn {

/// Base of the scene objects that exist once per process (window manager, camera, audio handler,
/// routine host, shared pool, service ticker, global light, splash screen). The first object of
/// class T that wakes becomes the instance; a later one destroys its own scene object. Others reach
/// it through Instance, create it with CreateInstance or wait for it with SubscribeOnInstance.
template <class T>
class SceneSingleton : public engine::Component {
    ENGINE_CLASS(SceneSingleton, engine::Component)
public:
    static void Describe(engine::ClassBuilder<SceneSingleton>&) {}

    /// The instance; when none is registered yet, the loaded scenes are searched for an active one.
    static T* Instance() {
        if (T* instance = State().Instance.TryGet()) return instance;
        std::lock_guard lock(State().Lock);
        std::vector<T*> found = FindActive();
        if (!found.empty()) {
            State().Instance = engine::Ref<T>(found.front());
            if (found.size() > 1)
                engine::Log::Error(
                    "[Singleton] Something went really wrong - there should never be more than 1 {}! Reopening the "
                    "scene might fix it. ",
                    FullName());
        }
        return State().Instance.TryGet();
    }

    static bool HasInstance() { return State().Instance.IsAlive(); }
    static bool AwakeDone() { return State().AwakeDone; }

    /// The instance, made on a new scene object named after the class when no scene holds one.
    /// `dontDestroyOnLoad` keeps that object when scenes are loaded or unloaded.
    static T& CreateInstance(bool dontDestroyOnLoad) {
        if (T* instance = State().Instance.TryGet()) return *instance;
        std::lock_guard lock(State().Lock);
        std::vector<T*> found = FindActive();
        if (!found.empty()) {
            State().Instance = engine::Ref<T>(found.front());
            engine::Log::Warning("[Singleton] You trying to create instance of {}, but it is already existing! ({})",
                                 FullName(), found.front()->Owner().Path());
            if (found.size() > 1)
                engine::Log::Error(
                    "[Singleton] Something went really wrong - there should never be more than 1 {}! Reopening "
                    "the scene might fix it. ",
                    FullName());
            return *found.front();
        }
        auto& scenes = engine::Application::Current().Scenes();
        engine::Scene* scene = dontDestroyOnLoad ? &scenes.Persistent() : scenes.Active();
        if (!scene) scene = &scenes.Persistent();
        // Adding the component wakes it at once: it registers itself, runs Init and the waiters.
        T& made = scene->CreateObject(SimpleName()).template AddComponent<T>();
        if (!State().Instance.IsAlive()) State().Instance = engine::Ref<T>(&made);
        return *State().Instance.Get();
    }

    /// Calls `action` with the instance at once when one is registered, else when one wakes.
    static void SubscribeOnInstance(engine::Delegate<void(T&)> action) {
        if (T* instance = State().Instance.TryGet()) {
            if (action.IsAlive()) action(*instance);
            return;
        }
        if (!action.IsEmpty()) State().OnInstance.push_back(std::move(action));
    }
    static void RemoveOnInstance(const engine::Delegate<void(T&)>& action) {
        auto& waiting = State().OnInstance;
        for (auto it = waiting.rbegin(); it != waiting.rend(); ++it) {
            if (*it == action) {
                waiting.erase(std::next(it).base());
                return;
            }
        }
    }

    void OnApplicationQuit() override { State().Instance.Reset(); }

protected:
    /// Runs once on the instance when it wakes, before the waiting callbacks.
    virtual void Init() {}

    void Awake() override {
        auto& state = State();
        std::lock_guard lock(state.Lock);
        if (!state.Instance.IsAlive()) {
            if (T* self = dynamic_cast<T*>(this)) state.Instance = engine::Ref<T>(self);
            if (!state.Instance.IsAlive()) {
                state.AwakeDone = true;
                return;
            }
        } else if (state.Instance.TryGet() != static_cast<void*>(dynamic_cast<T*>(this))) {
            Owner().Destroy();
            state.AwakeDone = true;
            return;
        }
        T* instance = state.Instance.Get();
        static_cast<SceneSingleton&>(*instance).Init();
        // Waiters added by Init or by another waiter run in this pass too.
        for (std::size_t i = 0; i < state.OnInstance.size(); ++i) {
            auto waiter = state.OnInstance[i];
            if (waiter.IsAlive() && state.Instance.IsAlive()) waiter(*instance);
        }
        state.OnInstance.clear();
        state.AwakeDone = true;
    }

    void OnDestroy() override {
        if (State().Instance.Unchecked() == dynamic_cast<T*>(this)) State().Instance.Reset();
    }

private:
    struct Statics {
        engine::Ref<T> Instance;
        std::recursive_mutex Lock;
        bool AwakeDone = false;
        std::vector<engine::Delegate<void(T&)>> OnInstance;
    };
    static Statics& State() {
        static Statics statics;
        return statics;
    }

    static std::vector<T*> FindActive() {
        std::vector<T*> found;
        if (!engine::Application::Exists()) return found;
        engine::Application::Current().Scenes().ForEach([&found](engine::Scene& scene) {
            for (engine::GameObject* root : scene.Roots()) {
                std::vector<T*> inRoot;
                root->GetComponentsInChildren(inRoot, false);
                for (T* t : inRoot)
                    if (t->Enabled()) found.push_back(t);
            }
        });
        return found;
    }
    static const std::string& FullName() {
        static const std::string name = "Tessarn." + SimpleName();
        return name;
    }
    static std::string SimpleName() { return T::StaticClass().Name; }
};

}  // namespace Tessarn
