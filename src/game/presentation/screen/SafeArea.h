#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace engine {
class RectTransform;
}

namespace Tessarn {

/// The device's safe area (top-left origin, pixels) as the anchors of a full-screen panel (lower-left origin).
void FitAnchorsToSafeArea(engine::RectTransform& panel, const engine::RectF& safeArea, float screenWidth, float screenHeight);

/// Keeps a panel inside the safe area as it changes (rotation, cut-outs); logs every change.
class CanvasSafeArea : public engine::Component {
    ENGINE_CLASS(CanvasSafeArea, engine::Component)
public:
    static void Describe(engine::ClassBuilder<CanvasSafeArea>&) {}
    CanvasSafeArea() { WantsUpdates(engine::kUpdate); }

    /// The device's current safe area, pixels from the top left.
    static engine::RectF GetSafeArea();
    void Update(float) override;

protected:
    void Awake() override;

private:
    void Apply();
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::RectF _lastSafeArea{0, 0, 0, 0};
};

}  // namespace Tessarn

namespace Tessarn::Utils {

/// Fits a panel to the safe area once, at the start of its first frame.
class SafeAreaResizer : public engine::Component {
    ENGINE_CLASS(SafeAreaResizer, engine::Component)
public:
    static void Describe(engine::ClassBuilder<SafeAreaResizer>&) {}
    /// A fixed test area of a 1125 x 2436 screen (x, y, width, height).
    static engine::RectF GetIphoneXSafeArea(bool isPortrait);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::RectTransform> _panel;
};

}  // namespace Tessarn::Utils
