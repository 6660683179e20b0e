#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Guarded.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// A named set of scene objects. Owns their memory; destroyed objects are freed at the end of the
/// frame. Calls the components' hooks, each in its own guard so that one failing hook is logged
/// and ends only itself.
class Scene : public Lifetime {
public:
    Scene(std::string name, int buildIndex);
    ~Scene() override;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    /// Seconds of unscaled time since the scene was loaded.
    double LoadedAt() const { return _loadedAt; }

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    std::vector<GameObject*> Roots() const;
    /// A scene object by path from a root ("Canvas/Window/Close"), or nullptr.
    GameObject* Find(std::string_view path) const;
    /// Moves a root object (and its children) into another scene.
    void MoveTo(GameObject& root, Scene& target);

    /// While held, new components wake only when the last guard ends, in the order they were
    /// added, so a template can set fields and references before anything wakes.
    class WakeGuard {
    public:
        explicit WakeGuard(Scene& scene);
        ~WakeGuard();
        WakeGuard(const WakeGuard&) = delete;
        WakeGuard& operator=(const WakeGuard&) = delete;

    private:
        Scene& _scene;
    };

    void RunFixedUpdate(float dt);
    void RunUpdate(float dt);
    void RunLateUpdate(float dt);
    void RunFocus(bool focused);
    void RunPause(bool paused);
    void RunQuit();
    /// Frees what was destroyed this frame.
    void CollectDestroyed();
    /// Destroys every object (the scene is being unloaded).
    void DestroyAll();

    /// Calls one hook of a component and logs what it throws; the message is made only then.
    template <class F>
    static void GuardHook(const Component& component, const char* hook, F&& f) {
        Attempt(std::forward<F>(f), [&](std::string_view reason) { ReportHookFailure(component, hook, reason); });
    }
    static void ReportHookFailure(const Component& component, const char* hook, std::string_view reason);

    std::size_t ObjectCount() const { return _objects.size(); }

private:
    friend class GameObject;
    friend class Component;
    friend void DestroyComponent(Component& component);
    void Register(Component& component);
    void Wake(Component& component);
    void ComponentEnabledChanged(Component& component);
    template <class F>
    void ForEachComponent(unsigned phase, F&& f);
    template <class F>
    static void ForEachIn(std::vector<Ref<Component>>& list, unsigned phase, F&& f);

    std::string _name;
    int _buildIndex;
    double _loadedAt = 0;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Ref<Component>> _components;   // in the order they were added
    // The same order, cut to whom each pass concerns: the update pass also holds those not yet
    // started, and drops the ones that start without wanting updates.
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Component>> _lateUpdating;
    std::vector<Ref<Component>> _fixedUpdating;
    std::vector<Ref<Component>> _pendingWake;
    int _wakeGuards = 0;
    bool _hasDestroyed = false;
};

}  // namespace engine
