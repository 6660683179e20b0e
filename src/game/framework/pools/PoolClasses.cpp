/*
 * Adds the ready-made poolable component and the scene-wide pool to the class registry passed in.
 */
#include "game/framework/pools/PoolClasses.h"

#include "engine/core/Reflect.h"
#include "game/framework/pools/CommonLocalPool.h"
#include "game/framework/pools/ScenePoolObject.h"

namespace Tessarn {

void RegisterPoolClasses(engine::ClassRegistry& registry) {
    registry.Add<SimpleScenePoolObject>();
    registry.Add<CommonLocalPool>();
}

}  // namespace Tessarn
