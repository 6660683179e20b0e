#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/framework/pools/ScenePool.h"

namespace Tessarn {

/// One ScenePool per template (by its path), made on first use, with the way back from every
/// clone to its pool and one-shot release handlers per clone.
class ExpandablePool {
public:
    using ReleaseHandler = engine::Delegate<void(engine::Component&)>;

    explicit ExpandablePool(engine::Ref<engine::GameObject> container, ScenePool::ReleaseAction overrideReleaseAction = {});
    ExpandablePool(const ExpandablePool&) = delete;
    ExpandablePool& operator=(const ExpandablePool&) = delete;

    /// Told after every release through this pool, also of a clone that was already waiting.
    engine::Multicast<engine::Component&> OnAfterRelease;

    void Warm(std::string_view templatePath, int count);
    /// A clone of the template placed in the world, its spawn hook called; none (with a log line)
    /// when the template makes nothing or its clone is not a T.
    template <class T>
    T* Spawn(std::string_view templatePath, const glm::vec3& position = {}, const glm::quat& rotation = glm::quat(1, 0, 0, 0)) {
        engine::Component* clone = SpawnClone(templatePath, position, rotation);
        if (!clone) return nullptr;
        if (T* typed = dynamic_cast<T*>(clone)) return typed;
        engine::Log::Error("[Pool] a clone of \"{}\" is not the kind asked for", templatePath);
        Release(*clone);
        return nullptr;
    }
    /// False for an object this pool did not make.
    bool Release(engine::Component& clone);
    void ReleaseAll();
    /// Runs once, at the clone's next release.
    void AddReleaseHandler(engine::Component& clone, ReleaseHandler action);
    int GetSpawnedCount(std::string_view templatePath);

private:
    ScenePool& PoolOf(std::string_view templatePath);
    engine::Component* SpawnClone(std::string_view templatePath, const glm::vec3& position, const glm::quat& rotation);
    void RunReleaseHandlers(engine::Component& clone);
    void RecordClone(ScenePool& pool, engine::Component& clone);

    engine::Ref<engine::GameObject> _container;
    std::vector<std::pair<std::string, std::unique_ptr<ScenePool>>> _poolLookup;
    std::unordered_map<const engine::Component*, std::pair<engine::Ref<engine::Component>, ScenePool*>> _cloneLookup;
    std::unordered_map<const engine::Component*, std::vector<ReleaseHandler>> _onReleaseEvents;
    ScenePool::ReleaseAction _overrideReleaseAction;
};

}  // namespace Tessarn
