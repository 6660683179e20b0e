#pragma once
#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Tessarn {

/// A bar of three filled images (left cap, centre, right cap) that fill one after another.
class ProgressBarView : public engine::Component {
    ENGINE_CLASS(ProgressBarView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<ProgressBarView>& c);

    /// A fraction 0..1 of the bar's width.
    void SetProgress(float value);

protected:
    void OnEnable() override;

private:
    bool CacheWidths();
    static float Fill(float amount, float width);

    engine::Ref<engine::RectTransform> _fillRoot;
    engine::Ref<engine::Image> _fillLeft;
    engine::Ref<engine::Image> _fillCenter;
    engine::Ref<engine::Image> _fillRight;
    float _maxFillLeft = 0.5f;
    float _leftWidth = 0, _rightWidth = 0, _centerWidth = 0, _totalWidth = 0, _rightStartPixel = 0;
};

}  // namespace Tessarn
