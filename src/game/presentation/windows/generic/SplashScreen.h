#pragma once
#include "game/framework/singletons/SceneSingleton.h"

namespace Tessarn {

/// The picture of the first scene; the boot destroys it once the first location has loaded.
class SplashScreen : public SceneSingleton<SplashScreen> {
    ENGINE_CLASS(SplashScreen, SceneSingleton<SplashScreen>)
public:
    static void Describe(engine::ClassBuilder<SplashScreen>&) {}
};

}  // namespace Tessarn
