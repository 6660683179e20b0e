#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Tessarn {

/// What a poolable scene object offers: hooks for being handed out and coming back. Implemented by
/// components; the pool holds them weakly, through their component.
class IScenePoolObject {
public:
    virtual ~IScenePoolObject() = default;
    virtual void OnSpawnFromPool() {}
    virtual void OnReturnToPool() {}
};

/// The ready-made poolable component whose hooks do nothing.
class SimpleScenePoolObject : public engine::Component, public IScenePoolObject {
    ENGINE_CLASS(SimpleScenePoolObject, engine::Component)
public:
    static void Describe(engine::ClassBuilder<SimpleScenePoolObject>&) {}
};

/// The first live poolable component of an object, or none.
inline engine::Component* PoolableOf(const engine::GameObject& obj) {
    for (const auto& c : obj.Components())
        if (!c->IsDestroyed() && dynamic_cast<IScenePoolObject*>(c.get())) return c.get();
    return nullptr;
}

}  // namespace Tessarn
