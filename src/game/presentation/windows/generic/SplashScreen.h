#pragma once
#include "game/framework/singletons/SceneSingleton.h"

namespace Tessarn {

/// The picture shown while the game starts; the boot destroys it once the first location has loaded.
class SplashScreen : public SceneSingleton<SplashScreen> {
    ENGINE_CLASS(SplashScreen, SceneSingleton<SplashScreen>)
public:
    static void Describe(engine::ClassBuilder<SplashScreen>&) {}
};

}  // namespace Tessarn
