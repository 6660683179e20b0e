#pragma once
#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;
class Scene;

/// Which per-frame hooks a component wants; the scene calls only those.
enum UpdatePhase : unsigned { kNoUpdate = 0, kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };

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

    virtual void Update(float) {}
    virtual void LateUpdate(float) {}
    virtual void FixedUpdate(float) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

protected:
    /// Call in the constructor: the phases this component's Update hooks run in.
    void WantsUpdates(unsigned phases) { _phases = phases; }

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
};

/// Disables and destroys one component; its memory is freed at the end of the frame.
void DestroyComponent(Component& component);

}  // namespace engine
