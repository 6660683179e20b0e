/*
 * Keeps one ScenePool per template path and remembers which pool made each clone. PoolOf creates a
 * pool on demand and hooks its OnWarm to RecordClone and its OnRelease to RunReleaseHandlers. A
 * spawn therefore fills the clone lookup whenever it has to make a clone, and a release uses that
 * lookup to reach the right pool, which calls back here for the one-shot handlers.
 */
#include "game/framework/pools/ExpandablePool.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/Transform.h"
#include "game/framework/pools/ScenePoolObject.h"

namespace Tessarn {

namespace {

/// A new tree of the template below `container` (a root of the active scene without one), and
/// its poolable component.
engine::Component* Instantiate(const std::string& templatePath, engine::GameObject* container) {
    auto& app = engine::Application::Current();
    engine::Scene* scene = container ? &container->GetScene() : app.Scenes().Active();
    if (!scene) scene = &app.Scenes().Persistent();
    engine::GameObject* root = engine::InstallTemplates(app).Instantiate(templatePath, *scene, container);
    if (!root) return nullptr;
    auto* poolable = PoolableOf(*root);
    if (!poolable) {
        engine::Log::Error("[Pool] the template \"{}\" has no poolable component", templatePath);
        // Without a poolable component no pool could track the tree, so it is destroyed rather
        // than left in the scene.
        root->Destroy();
    }
    return poolable;
}

}  // namespace

ExpandablePool::ExpandablePool(engine::Ref<engine::GameObject> container, ScenePool::ReleaseAction overrideReleaseAction)
    : _container(std::move(container)), _overrideReleaseAction(std::move(overrideReleaseAction)) {}

ScenePool& ExpandablePool::PoolOf(std::string_view templatePath) {
    for (auto& [path, pool] : _poolLookup)
        if (path == templatePath) return *pool;
    std::string path(templatePath);
    engine::Ref<engine::GameObject> container = _container;
    // The factory copies the path and holds the container weakly. Should the container be
    // destroyed, later clones become roots of the active scene.
    auto pool = std::make_unique<ScenePool>(
        _container, [path, container] { return Instantiate(path, container.TryGet()); }, _overrideReleaseAction);
    ScenePool& made = *pool;
    made.OnWarm.Add(engine::Delegate<void(engine::Component&)>::Unowned(
        [this, &made](engine::Component& clone) { RecordClone(made, clone); }));
    made.OnRelease.Add(engine::Delegate<void(engine::Component&)>::Unowned(
        [this](engine::Component& clone) { RunReleaseHandlers(clone); }));
    // The pool is boxed, so the reference captured above and the pointers in _cloneLookup stay
    // valid when this vector grows.
    _poolLookup.emplace_back(std::move(path), std::move(pool));
    return made;
}

void ExpandablePool::RecordClone(ScenePool& pool, engine::Component& clone) {
    // An address freed by a destroyed clone may come back: the entry is simply replaced.
    _cloneLookup[&clone] = {engine::Ref<engine::Component>(&clone), &pool};
}

void ExpandablePool::Warm(std::string_view templatePath, int count) {
    ScenePool& pool = PoolOf(templatePath);
    // Adds to what already waits: with 2 clones waiting, a count of 3 leaves 5 if the template can
    // be made. Zero or a negative count adds none.
    for (int i = 0; i < count; ++i) pool.Warm();
}

engine::Component* ExpandablePool::SpawnClone(std::string_view templatePath, const glm::vec3& position,
                                              const glm::quat& rotation) {
    // The pool is told not to call the spawn hook, because the clone still has its old placement.
    // The hook runs below, once position and rotation are set.
    engine::Component* clone = PoolOf(templatePath).Spawn(false);
    if (!clone) return nullptr;
    auto& transform = clone->Owner().GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    if (auto* poolable = dynamic_cast<IScenePoolObject*>(clone)) poolable->OnSpawnFromPool();
    return clone;
}

bool ExpandablePool::Release(engine::Component& clone) {
    auto found = _cloneLookup.find(&clone);
    // The key is only an address, which another object may occupy after a clone was destroyed.
    // Comparing the weak reference as well rejects such an object.
    if (found == _cloneLookup.end() || found->second.first.TryGet() != &clone) return false;
    const bool released = found->second.second->Release(clone);
    // By now the inner release has ended, so a listener that spawns from here may be handed this
    // same clone.
    OnAfterRelease.Invoke(clone);
    return released;
}

void ExpandablePool::ReleaseAll() {
    for (auto& [path, pool] : _poolLookup) pool->ReleaseAll();
}

void ExpandablePool::AddReleaseHandler(engine::Component& clone, ReleaseHandler action) {
    _onReleaseEvents[&clone].push_back(std::move(action));
}

// Runs while the clone is still being released and not yet waiting, so a handler that spawns
// cannot receive this clone.
void ExpandablePool::RunReleaseHandlers(engine::Component& clone) {
    auto found = _onReleaseEvents.find(&clone);
    if (found == _onReleaseEvents.end()) return;
    // A copy: a handler may add handlers for the clone's next release. The list stays registered
    // when one fails.
    const std::vector<ReleaseHandler> handlers = found->second;
    for (const auto& handler : handlers)
        if (handler.IsAlive()) handler(clone);
    // Looked up again because a handler may have added entries to the map, which can invalidate
    // the iterator. Only the handlers that were copied are erased: if 2 ran and one of them added
    // a third, the third stays for the next release.
    auto& live = _onReleaseEvents[&clone];
    live.erase(live.begin(), live.begin() + static_cast<std::ptrdiff_t>(std::min(handlers.size(), live.size())));
    if (live.empty()) _onReleaseEvents.erase(&clone);
}

// Searches without PoolOf, so asking about an unused template creates no pool.
int ExpandablePool::GetSpawnedCount(std::string_view templatePath) {
    for (auto& [path, pool] : _poolLookup)
        if (path == templatePath) return pool->GetSpawnedCount();
    return 0;
}

}  // namespace Tessarn
