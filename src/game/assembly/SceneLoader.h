#pragma once
#include <string>

#include "engine/core/Delegate.h"

namespace Tessarn {

/// Additive scene loads with a completion callback.
struct SceneLoader {
    /// Loads the scene beside the others; `callback` runs at the next scene load of any scene.
    static void LoadAdditiveSceneAsync(const std::string& sceneName, engine::Delegate<void()> callback);
    /// Unloads the scene; `callback` runs at the next scene unload of any scene.
    static void UnloadAdditiveSceneAsync(const std::string& sceneName, engine::Delegate<void()> callback);
};

}  // namespace Tessarn
