/*
 * Moves clones between two weak lists, waiting and in use. Spawn takes the front of the waiting
 * list, warming one clone if it is empty. Release takes the clone out of use, runs its hooks and
 * clean-up, and then queues it at the back; in between it stands only in _releasing, so it can be
 * neither spawned nor released a second time.
 */
#include "game/framework/pools/ScenePool.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/pools/ScenePoolObject.h"

namespace Tessarn {

ScenePool::ScenePool(engine::Ref<engine::GameObject> container, WarmFunc warmFunc, ReleaseAction overrideReleaseAction)
    : _container(std::move(container)),
      _warmFunc(std::move(warmFunc)),
      _overrideReleaseAction(std::move(overrideReleaseAction)) {}

void ScenePool::DropDead(std::vector<engine::Ref<engine::Component>>& clones) {
    std::erase_if(clones, [](const engine::Ref<engine::Component>& c) { return !c.IsAlive(); });
}

bool ScenePool::Holds(const std::vector<engine::Ref<engine::Component>>& clones, const engine::Component& clone) {
    return std::any_of(clones.begin(), clones.end(),
                       [&clone](const engine::Ref<engine::Component>& c) { return c.TryGet() == &clone; });
}

void ScenePool::Warm() {
    engine::Component* clone = _warmFunc ? _warmFunc() : nullptr;
    if (!clone) return;
    _pooledClones.emplace_back(clone);
    // Listeners get the clone while it is still active; it is switched off only afterwards.
    OnWarm.Invoke(*clone);
    clone->Owner().SetActive(false);
}

engine::Component* ScenePool::Spawn(bool callOnSpawn) {
    DropDead(_pooledClones);
    if (_pooledClones.empty()) Warm();
    // Still empty means that the warm function returned nothing.
    if (_pooledClones.empty()) return nullptr;
    engine::Component* clone = _pooledClones.front().Get();
    _pooledClones.erase(_pooledClones.begin());
    _spawnedClones.emplace_back(clone);
    clone->Owner().SetActive(true);
    if (callOnSpawn)
        if (auto* poolable = dynamic_cast<IScenePoolObject*>(clone)) poolable->OnSpawnFromPool();
    return clone;
}

bool ScenePool::Release(engine::Component& clone) {
    if (Holds(_pooledClones, clone) || std::find(_releasing.begin(), _releasing.end(), &clone) != _releasing.end())
        return false;
    // Where the clone came from is not checked: one in neither list is queued here too. The caller
    // must pick the right pool, as ExpandablePool does through its lookup.
    std::erase_if(_spawnedClones, [&clone](const engine::Ref<engine::Component>& c) { return c.Unchecked() == &clone; });
    engine::Ref<engine::Component> held(&clone);
    _releasing.push_back(&clone);
    // The clone waits again once its hooks have run, also when one of them fails.
    struct Finish {
        ScenePool& Pool;
        engine::Ref<engine::Component> Clone;
        ~Finish() {
            std::erase(Pool._releasing, Clone.Unchecked());
            if (Clone.IsAlive()) Pool._pooledClones.push_back(Clone);
        }
    } finish{*this, held};

    if (auto* poolable = dynamic_cast<IScenePoolObject*>(&clone)) poolable->OnReturnToPool();
    // The hook may have destroyed the clone. The rest is then skipped and Finish does not queue
    // it, yet the release counts as done.
    if (!held) return true;
    if (_overrideReleaseAction) _overrideReleaseAction(clone);
    else clone.Owner().SetActive(false);
    if (!held) return true;
    if (auto* tweens = engine::Application::Exists() ? engine::Application::Current().Find<engine::TweenManager>() : nullptr) {
        // Tweens can be bound to the component, its object or its transform, so all three are
        // cleared; otherwise one could go on changing a clone that waits or is in use again.
        tweens->KillAll(&clone);
        tweens->KillAll(&clone.Owner());
        tweens->KillAll(&clone.Owner().GetTransform());
    }
    if (auto* container = _container.TryGet()) clone.Owner().GetTransform().SetParent(&container->GetTransform(), false);
    OnRelease.Invoke(clone);
    return true;
}

void ScenePool::ReleaseAll() {
    DropDead(_spawnedClones);
    // The front is read afresh each round, since hooks may release or destroy other clones.
    // Release removes it from this list before running any hook.
    while (!_spawnedClones.empty()) {
        engine::Component* first = _spawnedClones.front().Get();
        Release(*first);
        DropDead(_spawnedClones);
    }
}

int ScenePool::GetSpawnedCount() {
    // Destroyed clones are not counted: 3 spawned with 1 destroyed gives 2.
    DropDead(_spawnedClones);
    return static_cast<int>(_spawnedClones.size());
}

}  // namespace Tessarn
