#include "game/presentation/screen/ScreenAutoScaler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"
#include "platform/Platform.h"
#include "platform/Window.h"

namespace Tessarn::UI {

namespace {
// The platform gives the density as drawn pixels per window pixel; 1 stands for 160 dots per inch.
constexpr float kDotsPerDensityUnit = 160;

glm::vec2 CurrentScreen() {
    auto* ui = engine::Application::Current().Find<engine::UiSystem>();
    return ui ? ui->ScreenSize() : glm::vec2(1080, 1920);
}

float CurrentDensity() {
    const auto& screen = engine::Application::Current().Device().Screen;
    return screen ? screen->GetPixelDensity() * kDotsPerDensityUnit : 0.0f;
}
}  // namespace

void ScreenAutoScaler::Describe(engine::ClassBuilder<ScreenAutoScaler>& c) {
    c.Field<&ScreenAutoScaler::canvasScaler>("canvasScaler")
        .Field<&ScreenAutoScaler::defaultResolution>("defaultResolution")
        .Field<&ScreenAutoScaler::enable>("enable");
}

ScreenAutoScaler::Fit ScreenAutoScaler::Compute(glm::vec2 screen, float density, int dpi, glm::vec2 reference) {
    Fit fit;
    if (dpi > 0 && density > static_cast<float>(dpi)) {
        // screen / (density / dpi), in an order that keeps whole results whole.
        const double f = static_cast<double>(dpi) / static_cast<double>(density);
        fit.ScreenSize = {static_cast<int>(std::trunc(screen.x * f + 1e-9)), static_cast<int>(std::trunc(screen.y * f + 1e-9))};
        fit.LowersResolution = true;
    } else {
        fit.ScreenSize = {static_cast<int>(std::trunc(screen.x)), static_cast<int>(std::trunc(screen.y))};
    }
    // A designer value of zero or a collapsed window keeps the authored scale.
    if (reference.x <= 0 || reference.y <= 0 || fit.ScreenSize.x <= 0 || fit.ScreenSize.y <= 0) return fit;
    const float a = static_cast<float>(fit.ScreenSize.y) / reference.y;
    const float b = static_cast<float>(fit.ScreenSize.x) / reference.x;
    fit.ScaleFactor = a - std::clamp(a - b, 0.0f, std::numeric_limits<float>::max());
    return fit;
}

void ScreenAutoScaler::Awake() {
    if (!canvasScaler) canvasScaler = Owner().GetComponent<engine::CanvasScaler>();
}

void ScreenAutoScaler::Start() {
    if (!enable) return;
    if (auto* scaler = canvasScaler.TryGet()) scaler->Mode = engine::ScaleMode::ConstantPixelSize;
    // Right away as well as on the next frame, so the first frame is not drawn at the wrong scale.
    UpdateResolution();
}

void ScreenAutoScaler::LateUpdate(float) {
    // A desktop window can be resized, unlike a phone's screen: the scale follows it.
    if (enable && CurrentScreen() != _appliedFor) UpdateResolution();
}

void ScreenAutoScaler::UpdateResolution() {
    const glm::vec2 screen = CurrentScreen();
    _appliedFor = screen;
    if (!_width || !_height || (*_width != screen.x || *_height != screen.y)) {
        _width = screen.x;
        _height = screen.y;
    }
    Fit fit = Compute({*_width, *_height}, CurrentDensity(), dpi, defaultResolution);
    if (fit.LowersResolution) {
        // This device draws at its window's own resolution; lowering it is not offered, so the
        // interface is scaled to the full screen instead of to a resolution that is not there.
        fit = Compute({*_width, *_height}, 0, 0, defaultResolution);
    }
    _screenSize = fit.ScreenSize;
    if (auto* scaler = canvasScaler.TryGet()) scaler->ScaleFactor = fit.ScaleFactor;
}

}  // namespace Tessarn::UI
