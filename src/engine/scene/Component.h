#pragma once
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;
class Scene;

/// Which per-frame hooks a component wants; the scene calls only those.
enum UpdatePhase : unsigned { kNoUpdate = 0, kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };

/// The interface classes that the layout and drawing walk look for in every element, each frame.
/// Each marks its instances in its constructor, so finding one tests a bit instead of asking the
/// class hierarchy (which costs a chain of name comparisons per component).
enum ComponentKind : std::uint32_t {
    kKindRectTransform = 1u << 0, kKindGraphic = 1u << 1, kKindLabel = 1u << 2, kKindLayoutElement = 1u << 3,
    kKindContentSizeFitter = 1u << 4, kKindLinearLayoutGroup = 1u << 5, kKindGridLayoutGroup = 1u << 6,
    kKindCanvasGroup = 1u << 7, kKindMask = 1u << 8, kKindSafeArea = 1u << 9, kKindCanvas = 1u << 10,
    kKindCanvasScaler = 1u << 11, kKindSizeLimit = 1u << 12,
};

/// Declares a marked class's bit; its constructor calls MarkKind(kKind). Subclasses inherit the
/// bit but not the class: they are found by their base's bit and by a checked cast for themselves.
#define ENGINE_COMPONENT_KIND(Self, Bit)        \
public:                                         \
    static constexpr std::uint32_t kKind = Bit; \
    using KindClass = Self;

/// Behaviour attached to a scene object. Hooks: Awake once when made (after its template fields
/// are set), OnEnable/OnDisable whenever it becomes active and enabled or stops being so, Start
/// before its first update, the update phases it asked for, OnDestroy once. An exception from a
/// hook is caught by the scene, logged, and ends only that call.
class Component : public Object {
    ENGINE_CLASS(Component, Object)
public:
    static void Describe(ClassBuilder<Component>& c);

    GameObject& Owner() const { return *_owner; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    Ref<GameObject> OwnerRef() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    /// The ComponentKind bits of this component's marked classes.
    std::uint32_t Kinds() const { return _kinds; }

    virtual void Update(float) {}
    virtual void LateUpdate(float) {}
    virtual void FixedUpdate(float) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

protected:
    /// Call in the constructor: the phases this component's Update hooks run in.
    void WantsUpdates(unsigned phases) { _phases = phases; }
    /// Call in the constructor of a class declared with ENGINE_COMPONENT_KIND.
    void MarkKind(std::uint32_t kind) { _kinds |= kind; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    friend void DestroyComponent(Component& component);
    GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not
    bool _awoken = false;
    bool _started = false;
    unsigned _phases = kNoUpdate;
    std::uint32_t _kinds = 0;
};

/// A class that carries its own ComponentKind bit (not one inherited from a marked base).
template <class T>
concept MarkedComponent = requires {
    { T::kKind } -> std::convertible_to<std::uint32_t>;
    typename T::KindClass;
} && std::is_same_v<typename T::KindClass, std::remove_cv_t<T>>;

/// The component as a T, or null: a bit test for marked classes, a checked cast for the others.
template <class T>
T* ComponentCast(Component* c) {
    if constexpr (MarkedComponent<T>) {
        return c && (c->Kinds() & T::kKind) ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}

/// Disables and destroys one component; its memory is freed at the end of the frame.
void DestroyComponent(Component& component);

}  // namespace engine
