#pragma once
#include "engine/core/Ref.h"
#include "game/framework/singletons/SceneSingleton.h"

namespace engine {
class Image;
}

namespace Tessarn {

/// The picture of the first scene, with the game's name and a loading bar that the boot moves on
/// at each of its steps; the boot destroys it once the first location has loaded.
class SplashScreen : public SceneSingleton<SplashScreen> {
    ENGINE_CLASS(SplashScreen, SceneSingleton<SplashScreen>)
public:
    static void Describe(engine::ClassBuilder<SplashScreen>& c);
    SplashScreen() { WantsUpdates(engine::kUpdate); }

    /// Seconds the bar takes to reach a new mark, so that it runs rather than jumps.
    static constexpr float kFillSeconds = 0.3f;

    /// Moves the bar on towards `progress` (0..1); it never goes back.
    static void ReportProgress(float progress);
    float Progress() const { return _target; }

    void Update(float dt) override;

protected:
    void Awake() override;

private:
    void ShowFill();

    engine::Ref<engine::Image> _fill;
    float _target = 0;
    float _shown = 0;
};

}  // namespace Tessarn
