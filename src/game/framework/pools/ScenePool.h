#pragma once
#include <functional>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Tessarn {

/// The pool of one template: clones waiting for reuse (oldest released first) and clones in use,
/// growing by one clone whenever a spawn finds none waiting. Clones are held weakly, so one that
/// was destroyed meanwhile is dropped; a clone is waiting again only once its release has ended.
class ScenePool {
public:
    /// Makes one new clone; its poolable component is returned.
    using WarmFunc = std::function<engine::Component*()>;
    /// Replaces deactivating a released clone.
    using ReleaseAction = std::function<void(engine::Component&)>;

    ScenePool(engine::Ref<engine::GameObject> container, WarmFunc warmFunc, ReleaseAction overrideReleaseAction = {});

    engine::Multicast<engine::Component&> OnWarm;
    engine::Multicast<engine::Component&> OnRelease;

    /// One new inactive clone, waiting.
    void Warm();
    /// The oldest waiting clone (made when none waits), now in use and active; none when the
    /// warm function made nothing.
    engine::Component* Spawn(bool callOnSpawn);
    /// False for a clone that is already waiting (or still being released), with nothing done.
    bool Release(engine::Component& clone);
    void ReleaseAll();
    int GetSpawnedCount();

private:
    static void DropDead(std::vector<engine::Ref<engine::Component>>& clones);
    static bool Holds(const std::vector<engine::Ref<engine::Component>>& clones, const engine::Component& clone);

    engine::Ref<engine::GameObject> _container;
    WarmFunc _warmFunc;
    std::vector<engine::Ref<engine::Component>> _spawnedClones;
    std::vector<engine::Ref<engine::Component>> _pooledClones;
    std::vector<const engine::Component*> _releasing;
    ReleaseAction _overrideReleaseAction;
};

}  // namespace Tessarn
