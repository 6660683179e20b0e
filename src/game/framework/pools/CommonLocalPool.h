#pragma once
#include <memory>

#include "game/framework/pools/ExpandablePool.h"
#include "game/framework/singletons/SceneSingleton.h"

namespace Tessarn {

/// The shared scene-wide pool; its clones live under its own scene object.
class CommonLocalPool : public SceneSingleton<CommonLocalPool> {
    using Base = SceneSingleton<CommonLocalPool>;
    ENGINE_CLASS(CommonLocalPool, Base)
public:
    static void Describe(engine::ClassBuilder<CommonLocalPool>&) {}

    void Warm(std::string_view templatePath, int count) { Pool().Warm(templatePath, count); }
    template <class T>
    T* Spawn(std::string_view templatePath, const glm::vec3& position, const glm::quat& rotation) {
        return Pool().Spawn<T>(templatePath, position, rotation);
    }
    bool Release(engine::Component& clone) { return Pool().Release(clone); }
    void ReleaseAll() { Pool().ReleaseAll(); }
    void AddReleaseHandler(engine::Component& clone, ExpandablePool::ReleaseHandler action) {
        Pool().AddReleaseHandler(clone, std::move(action));
    }
    int GetSpawnedCount(std::string_view templatePath) { return Pool().GetSpawnedCount(templatePath); }

protected:
    void Init() override;

private:
    ExpandablePool& Pool();

    std::unique_ptr<ExpandablePool> _pool;
};

/// The entry point every feature spawns and releases through. Before the shared pool has woken
/// (or where a scene holds none) a spawn makes a plain object and a release does nothing.
struct ObjectPoolExtensions {
    template <class T>
    static T* Spawn(std::string_view templatePath, const glm::vec3& position = {},
                    const glm::quat& rotation = glm::quat(1, 0, 0, 0)) {
        if (auto* pool = SharedPool()) return pool->Spawn<T>(templatePath, position, rotation);
        return dynamic_cast<T*>(MakePlain(templatePath, position, rotation));
    }
    /// Rotation from Euler angles in degrees.
    template <class T>
    static T* Spawn(std::string_view templatePath, const glm::vec3& position, const glm::vec3& eulerAngles) {
        return Spawn<T>(templatePath, position, glm::quat(glm::radians(eulerAngles)));
    }
    static bool Release(engine::Component& obj);
    static void AddOnReleaseHandler(engine::Component& obj, ExpandablePool::ReleaseHandler action);

private:
    static CommonLocalPool* SharedPool();
    static engine::Component* MakePlain(std::string_view templatePath, const glm::vec3& position,
                                        const glm::quat& rotation);
};

}  // namespace Tessarn
