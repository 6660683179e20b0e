/*
 * Turns the safe area in pixels into anchors, which are fractions of the screen size.
 * CanvasSafeArea looks at the area on Awake and on every update but refits its panel only when the
 * area differs from the last one it saw. SafeAreaResizer finds its panel in Awake and fits it once
 * in Start. Both go through FitAnchorsToSafeArea and take the screen size from the UI system.
 */
#include "game/presentation/screen/SafeArea.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Tessarn {

namespace {
glm::vec2 ScreenSize() {
    auto* ui = engine::Application::Current().Find<engine::UiSystem>();
    return ui ? ui->ScreenSize() : glm::vec2(0);
}
}  // namespace

void FitAnchorsToSafeArea(engine::RectTransform& panel, const engine::RectF& safeArea, float screenWidth, float screenHeight) {
    // ScreenSize gives zero when there is no UI system; the anchors then stay as they are instead
    // of being divided by zero.
    if (screenWidth <= 0 || screenHeight <= 0) return;
    // The area comes from the top; anchors count from the bottom.
    const float bottom = screenHeight - safeArea.Y - safeArea.Height;
    // On a 1125 x 2436 screen with the area {0, 132, 1125, 2202}, bottom is 102, so the anchors
    // run from about 0.042 to 0.946 in height.
    panel.AnchorMin = {safeArea.X / screenWidth, bottom / screenHeight};
    panel.AnchorMax = {(safeArea.X + safeArea.Width) / screenWidth, (bottom + safeArea.Height) / screenHeight};
}

engine::RectF CanvasSafeArea::GetSafeArea() {
    auto* ui = engine::Application::Current().Find<engine::UiSystem>();
    return ui ? ui->SafeAreaRect() : engine::RectF{};
}

void CanvasSafeArea::Awake() {
    _rectTransform = Owner().GetComponent<engine::RectTransform>();
    Apply();
}

void CanvasSafeArea::Update(float) { Apply(); }

void CanvasSafeArea::Apply() {
    const engine::RectF area = GetSafeArea();
    // The remembered area starts as all zeros, so an empty area at startup neither moves the panel
    // nor writes to the log.
    if (area == _lastSafeArea) return;
    _lastSafeArea = area;
    const glm::vec2 screen = ScreenSize();
    if (auto* rect = _rectTransform.TryGet()) FitAnchorsToSafeArea(*rect, area, screen.x, screen.y);
    engine::Log::Info("[Screen] New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", Owner().Name(), area.X,
                      area.Y, area.Width, area.Height, screen.x, screen.y);
}

}  // namespace Tessarn

namespace Tessarn::Utils {

engine::RectF SafeAreaResizer::GetIphoneXSafeArea(bool isPortrait) {
    return isPortrait ? engine::RectF{0, 132, 1125, 2202} : engine::RectF{132, 0, 861, 2373};
}

void SafeAreaResizer::Awake() { _panel = Owner().GetComponent<engine::RectTransform>(); }

void SafeAreaResizer::Start() {
    auto* panel = _panel.TryGet();
    if (!panel) return;
    const glm::vec2 screen = ScreenSize();
    FitAnchorsToSafeArea(*panel, CanvasSafeArea::GetSafeArea(), screen.x, screen.y);
}

}  // namespace Tessarn::Utils
