/*
 * Owns the objects of one scene and drives the hooks of their components. A component enters
 * through Register and then wakes: Awake once, then OnEnable, and only while its object is active
 * in the hierarchy. The Run passes visit enabled components in the order of their lists. Destroyed
 * objects stay in memory until CollectDestroyed, which has to run outside the passes because it
 * erases from the lists they walk.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {
    if (Application::Exists()) _loadedAt = Application::Current().Clock().UnscaledSinceStart;
}

Scene::~Scene() {
    // Children before parents is not needed: objects only point at each other through the scene.
    for (auto& o : _objects) o->MarkDestroyed();
    // Cuts the links of every transform before the first object is freed, so none points at freed
    // memory while the list is cleared.
    for (auto& o : _objects) o->_transform._children.clear(), o->_transform._parent = nullptr;
    _objects.clear();
}

void Scene::ReportHookFailure(const Component& component, const char* hook, std::string_view reason) {
    Log::Error("[Scene] {}.{} on {} failed: {}", component.GetClass().Name, hook, component.Owner().Path(), reason);
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    _objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *_objects.back();
    if (parent) object.SetParent(parent);
    return object;
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> roots;
    for (auto& o : _objects)
        if (!o->IsDestroyed() && !o->_transform.Parent()) roots.push_back(o.get());
    return roots;
}

GameObject* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& o : _objects) {
        if (o->IsDestroyed() || o->_transform.Parent() || o->Name() != head) continue;
        if (slash == std::string_view::npos) return o.get();
        if (auto* found = o->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::MoveTo(GameObject& root, Scene& target) {
    // Only a root can move: a child would keep its parent in the old scene.
    if (&target == this || root._transform.Parent()) return;
    // Collected up front, parents before children, because the loop below changes _objects.
    std::vector<GameObject*> moved;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        moved.push_back(&o);
        for (Transform* c : o._transform.Children()) collect(c->Owner());
    };
    collect(root);
    for (GameObject* o : moved) {
        auto it = std::find_if(_objects.begin(), _objects.end(), [&](auto& p) { return p.get() == o; });
        if (it == _objects.end()) continue;
        target._objects.push_back(std::move(*it));
        _objects.erase(it);
        o->_scene = &target;
        for (auto& c : o->_components) {
            auto move = [&](std::vector<Ref<Component>>& from, std::vector<Ref<Component>>& to) {
                auto cit = std::find_if(from.begin(), from.end(),
                                        [&](const Ref<Component>& r) { return r.Unchecked() == c.get(); });
                // A component that already left a list, such as a started one without updates in
                // _updating, does not enter the target's list either.
                if (cit == from.end()) return;
                from.erase(cit);
                to.emplace_back(c.get());
            };
            move(_components, target._components);
            move(_updating, target._updating);
            move(_lateUpdating, target._lateUpdating);
            move(_fixedUpdating, target._fixedUpdating);
        }
    }
}

Scene::WakeGuard::WakeGuard(Scene& scene) : _scene(scene) { ++_scene._wakeGuards; }

Scene::WakeGuard::~WakeGuard() {
    // Guards nest: with two held, the first to end takes the count from 2 to 1 and returns, and
    // the second wakes everything.
    if (--_scene._wakeGuards > 0) return;
    // Waking may add components; they wake in the same pass.
    for (std::size_t i = 0; i < _scene._pendingWake.size(); ++i) {
        // Works by index and on a copy, since an Awake may open and end a guard of its own, which
        // goes through this same list and clears it. Wake skips those already awoken.
        Ref<Component> c = _scene._pendingWake[i];
        if (c) _scene.Wake(*c);
    }
    _scene._pendingWake.clear();
}

void Scene::Register(Component& component) {
    _components.emplace_back(&component);
    // Goes in whatever its phases are, because the update pass is also what calls Start.
    _updating.emplace_back(&component);
    if (component._phases & kLateUpdate) _lateUpdating.emplace_back(&component);
    if (component._phases & kFixedUpdate) _fixedUpdating.emplace_back(&component);
    if (_wakeGuards > 0)
        _pendingWake.emplace_back(&component);
    else
        Wake(component);
}

void Scene::Wake(Component& component) {
    GameObject& owner = component.Owner();
    // On an inactive object _awoken stays false, and EnableComponents tries again when the object
    // turns active.
    if (!owner.ActiveInHierarchy() || component._awoken) return;
    // Set before the hook, so Awake cannot run twice if it toggles its own object.
    component._awoken = true;
    GuardHook(component, "Awake", [&] { component.Awake(); });
    if (component.IsDestroyed()) return;
    ComponentEnabledChanged(component);
}

void Scene::ComponentEnabledChanged(Component& component) {
    bool shouldBeEnabled = component.IsActiveAndEnabled() && component._awoken;
    // _enabledCalled remembers the last hook sent, so OnEnable and OnDisable alternate and
    // repeated notifications do nothing.
    if (shouldBeEnabled == component._enabledCalled) return;
    component._enabledCalled = shouldBeEnabled;
    const char* hook = shouldBeEnabled ? "OnEnable" : "OnDisable";
    GuardHook(component, hook, [&] {
        if (shouldBeEnabled)
            component.OnEnable();
        else
            component.OnDisable();
    });
}

template <class F>
void Scene::ForEachIn(std::vector<Ref<Component>>& list, unsigned phase, F&& f) {
    // Components added during the walk start in the next frame.
    const std::size_t count = list.size();
    // The size is read again on each step because a hook may shrink the list, for instance through
    // MoveTo.
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        Component* c = list[i].TryGet();
        if (!c || !c->_enabledCalled) continue;
        if (phase != kNoUpdate && !(c->_phases & phase)) continue;
        f(*c);
    }
}

template <class F>
void Scene::ForEachComponent(unsigned phase, F&& f) {
    ForEachIn(_components, phase, std::forward<F>(f));
}

void Scene::RunFixedUpdate(float dt) {
    ForEachIn(_fixedUpdating, kFixedUpdate, [&](Component& c) {
        GuardHook(c, "FixedUpdate", [&] { c.FixedUpdate(dt); });
    });
}

void Scene::RunUpdate(float dt) {
    bool settled = false;
    // Passing kNoUpdate turns the phase filter off, so components that want no updates still get
    // their Start.
    ForEachIn(_updating, kNoUpdate, [&](Component& c) {
        if (!c._started) {
            c._started = true;
            GuardHook(c, "Start", [&] { c.Start(); });
            settled = settled || !(c._phases & kUpdate);
        }
        // Start may have disabled or destroyed the component, so this is asked again before the
        // first Update, which follows in the same frame.
        if (!(c._phases & kUpdate) || !c._enabledCalled) return;
        GuardHook(c, "Update", [&] { c.Update(dt); });
    });
    // Erasing waits until the walk is over, since it would shift the indexes, and is done only
    // when a component without updates started in this pass.
    if (settled)
        std::erase_if(_updating, [](const Ref<Component>& r) {
            const Component* c = r.TryGet();
            return !c || (c->_started && !(c->_phases & kUpdate));
        });
}

void Scene::RunLateUpdate(float dt) {
    ForEachIn(_lateUpdating, kLateUpdate, [&](Component& c) {
        GuardHook(c, "LateUpdate", [&] { c.LateUpdate(dt); });
    });
}

void Scene::RunFocus(bool focused) {
    ForEachComponent(kNoUpdate, [&](Component& c) {
        GuardHook(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); });
    });
}

void Scene::RunPause(bool paused) {
    ForEachComponent(kNoUpdate, [&](Component& c) {
        GuardHook(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
    });
}

void Scene::RunQuit() {
    ForEachComponent(kNoUpdate,
                     [&](Component& c) { GuardHook(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

void Scene::CollectDestroyed() {
    if (!_hasDestroyed) return;
    _hasDestroyed = false;
    for (auto* list : {&_components, &_updating, &_lateUpdating, &_fixedUpdating})
        std::erase_if(*list, [](const Ref<Component>& c) { return !c; });
    std::erase_if(_pendingWake, [](const Ref<Component>& c) { return !c; });
    // Unlink the dead from the hierarchy first, then free them.
    for (auto& o : _objects) {
        if (!o->IsDestroyed()) {
            // A live object can still have lost single components through DestroyComponent.
            std::erase_if(o->_components, [](const std::unique_ptr<Component>& c) { return c->IsDestroyed(); });
            continue;
        }
        o->_transform.Detach();
    }
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return o->IsDestroyed(); });
}

void Scene::DestroyAll() {
    for (GameObject* root : Roots()) root->Destroy();
}

}  // namespace engine
