#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

/// A named object in a scene: a transform in the hierarchy, an active flag and components.
/// Destroy marks it (and its children) dead at once; the scene frees the memory at the end of
/// the frame.
class GameObject : public Object {
    ENGINE_CLASS(GameObject, Object)
public:
    static void Describe(ClassBuilder<GameObject>&) {}

    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    GameObject* Parent() const;
    void SetParent(GameObject* parent, bool keepWorld = false);
    std::vector<GameObject*> Children() const;
    /// A child by path of names ("Panel/Close"), or nullptr.
    GameObject* Find(std::string_view path) const;
    /// The path from the scene root, for messages and the driver ("Popups/Settings/Close").
    std::string Path() const;

    template <class T>
    T& AddComponent() {
        auto component = std::make_unique<T>();
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    /// Adds a component made elsewhere (templates make them by class name).
    Component& Attach(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get()); t && !t->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : _transform.Children())
            if (auto* t = child->Owner().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (const auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get()); t && !t->IsDestroyed()) out.push_back(t);
        for (Transform* child : _transform.Children()) child->Owner().GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->Parent())
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Marks this object, its children and their components destroyed (OnDisable, OnDestroy).
    void Destroy();

private:
    friend class Transform;
    friend class Scene;
    friend class Component;
    void OnParentChanged();
    void UpdateActiveInHierarchy();
    void RunAwake();
    void EnableComponents();
    void DisableComponents();
    void DestroyRecursive();

    Scene* _scene;
    std::string _name;
    Transform _transform;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace engine
