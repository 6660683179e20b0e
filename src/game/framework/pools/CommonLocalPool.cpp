/*
 * Backs the scene-wide pool with one ExpandablePool and routes the static helpers to it. Spawn and
 * release go through SharedPool, which yields null until the singleton has awoken; a spawn then
 * falls back to MakePlain and a release returns false.
 */
#include "game/framework/pools/CommonLocalPool.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/Transform.h"
#include "game/framework/pools/ScenePoolObject.h"

namespace Tessarn {

void CommonLocalPool::Init() { Pool(); }

ExpandablePool& CommonLocalPool::Pool() {
    // The owner serves as container, so clones are made below it and return below it on release.
    if (!_pool) _pool = std::make_unique<ExpandablePool>(engine::Ref<engine::GameObject>(&Owner()));
    return *_pool;
}

CommonLocalPool* ObjectPoolExtensions::SharedPool() {
    CommonLocalPool* pool = CommonLocalPool::Instance();
    return pool && CommonLocalPool::AwakeDone() ? pool : nullptr;
}

bool ObjectPoolExtensions::Release(engine::Component& obj) {
    auto* pool = SharedPool();
    return pool && pool->Release(obj);
}

void ObjectPoolExtensions::AddOnReleaseHandler(engine::Component& obj, ExpandablePool::ReleaseHandler action) {
    // Existence is enough here: Pool() makes the inner pool on demand, so a handler can be
    // registered before Init has run.
    if (!CommonLocalPool::HasInstance()) return;
    CommonLocalPool::Instance()->AddReleaseHandler(obj, std::move(action));
}

engine::Component* ObjectPoolExtensions::MakePlain(std::string_view templatePath, const glm::vec3& position,
                                                   const glm::quat& rotation) {
    auto& app = engine::Application::Current();
    engine::Scene* scene = app.Scenes().Active();
    if (!scene) scene = &app.Scenes().Persistent();
    engine::GameObject* root = engine::InstallTemplates(app).Instantiate(templatePath, *scene);
    if (!root) return nullptr;
    root->GetTransform().SetPosition(position);
    root->GetTransform().SetRotation(rotation);
    return PoolableOf(*root);
}

}  // namespace Tessarn
