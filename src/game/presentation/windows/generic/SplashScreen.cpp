#include "game/presentation/windows/generic/SplashScreen.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace Tessarn {

void SplashScreen::Describe(engine::ClassBuilder<SplashScreen>& c) { c.Field<&SplashScreen::_fill>("_fill"); }

void SplashScreen::Awake() {
    SceneSingleton<SplashScreen>::Awake();
    ShowFill();
}

void SplashScreen::ReportProgress(float progress) {
    SplashScreen* splash = Instance();
    if (!splash) return;
    splash->_target = std::max(splash->_target, std::clamp(progress, 0.0f, 1.0f));
}

void SplashScreen::Update(float) {
    if (_shown >= _target) return;
    // The game clock may be held while the game loads; the bar runs on the real time.
    _shown = std::min(_target, _shown + engine::UiDeltaTime() / kFillSeconds);
    ShowFill();
}

void SplashScreen::ShowFill() {
    if (auto* fill = _fill.TryGet()) fill->FillAmount = _shown;
}

}  // namespace Tessarn
