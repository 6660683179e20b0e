/*
 * Keeps a scene object's active state and its destruction in step with the transform tree. A
 * change of the own flag or of the parent ends in UpdateActiveInHierarchy, which recomputes the
 * effective flag, notifies this object's components through the scene and then goes down to the
 * children. Destruction runs the closing hooks bottom up and only marks things dead; the scene's
 * CollectDestroyed frees them later.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || IsDestroyed()) return;
    _activeSelf = active;
    UpdateActiveInHierarchy();
}

GameObject* GameObject::Parent() const {
    Transform* p = _transform.Parent();
    return p ? &p->Owner() : nullptr;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    _transform.SetParent(parent ? &parent->_transform : nullptr, keepWorld);
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> children;
    for (Transform* t : _transform.Children())
        if (!t->Owner().IsDestroyed()) children.push_back(&t->Owner());
    return children;
}

GameObject* GameObject::Find(std::string_view path) const {
    auto slash = path.find('/');
    // Without a slash, substr takes the whole path; "Panel/Close" gives "Panel" here and passes
    // "Close" on to the child.
    std::string_view head = path.substr(0, slash);
    for (Transform* t : _transform.Children()) {
        GameObject& child = t->Owner();
        if (child.IsDestroyed() || child.Name() != head) continue;
        if (slash == std::string_view::npos) return &child;
        // Names need not be unique: when nothing matches below one "Panel", the search goes on
        // with the next sibling of that name.
        if (auto* found = child.Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    std::string path = _name;
    for (GameObject* p = Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Must be set before Register, which may wake the component at once and asks for its owner.
    c._owner = this;
    _components.push_back(std::move(component));
    _scene->Register(c);
    return c;
}

void GameObject::OnParentChanged() { UpdateActiveInHierarchy(); }

void GameObject::UpdateActiveInHierarchy() {
    GameObject* parent = Parent();
    bool now = _activeSelf && (!parent || parent->_activeInHierarchy);
    // Turning _activeSelf on under an inactive parent still gives false, so no hook runs and the
    // children are not visited.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    if (now) {
        EnableComponents();
    } else {
        DisableComponents();
    }
    // Walks a copy, because hooks run on the way down may change the child list.
    for (Transform* child : std::vector<Transform*>(_transform.Children())) child->Owner().UpdateActiveInHierarchy();
}

void GameObject::EnableComponents() {
    // Copy: a hook may add components.
    std::vector<Ref<Component>> components;
    for (auto& c : _components) components.emplace_back(c.get());
    for (auto& ref : components) {
        Component* c = ref.TryGet();
        if (!c) continue;
        // A component added while the object was inactive gets its Awake only now. Those
        // registered under a wake guard wait in the scene's pending list instead.
        if (!c->_awoken) {
            if (_scene->_wakeGuards == 0) _scene->Wake(*c);
        } else {
            _scene->ComponentEnabledChanged(*c);
        }
    }
}

void GameObject::DisableComponents() {
    std::vector<Ref<Component>> components;
    for (auto& c : _components) components.emplace_back(c.get());
    for (auto& ref : components)
        if (Component* c = ref.TryGet()) _scene->ComponentEnabledChanged(*c);
}

void GameObject::Destroy() {
    if (IsDestroyed()) return;
    DestroyRecursive();
}

void GameObject::DestroyRecursive() {
    for (Transform* child : std::vector<Transform*>(_transform.Children()))
        if (!child->Owner().IsDestroyed()) child->Owner().DestroyRecursive();
    for (auto& c : _components) DestroyComponent(*c);
    MarkDestroyed();
    _scene->_hasDestroyed = true;
}

void DestroyComponent(Component& component) {
    if (component.IsDestroyed()) return;
    Scene& scene = component.GetScene();
    if (component._enabledCalled) {
        // Cleared before the hook, so that a deactivation from inside it does not send OnDisable
        // twice.
        component._enabledCalled = false;
        Scene::GuardHook(component, "OnDisable", [&] { component.OnDisable(); });
    }
    if (component._awoken)
        Scene::GuardHook(component, "OnDestroy", [&] { component.OnDestroy(); });
    component.MarkDestroyed();
    scene._hasDestroyed = true;
}

}  // namespace engine
