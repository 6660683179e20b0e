/*
 * Turns one fraction of a bar's width into fill amounts for its three images. The part widths are
 * measured once the layout has a size and are then kept. SetProgress converts the fraction to a
 * distance from the left and gives each image its portion.
 */
#include "game/presentation/widgets/ProgressBarView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tessarn {

namespace {
float WidthOf(const engine::Component* c) {
    if (!c) return 0;
    const auto* rect = c->Owner().GetComponent<engine::RectTransform>();
    return rect ? rect->Rect().Width : 0;
}
}  // namespace

void ProgressBarView::Describe(engine::ClassBuilder<ProgressBarView>& c) {
    c.Field<&ProgressBarView::_fillRoot>("_fillRoot")
        .Field<&ProgressBarView::_fillLeft>("_fillLeft")
        .Field<&ProgressBarView::_fillCenter>("_fillCenter")
        .Field<&ProgressBarView::_fillRight>("_fillRight")
        .Field<&ProgressBarView::_maxFillLeft>("_maxFillLeft");
}

bool ProgressBarView::CacheWidths() {
    // A total of zero counts as not measured, so the next call tries again; a non-zero one is
    // never measured anew.
    if (std::abs(_totalWidth) > 1e-4f) return false;
    _leftWidth = WidthOf(_fillLeft.TryGet());
    _centerWidth = WidthOf(_fillCenter.TryGet());
    _rightWidth = WidthOf(_fillRight.TryGet());
    _totalWidth = WidthOf(_fillRoot.TryGet());
    _rightStartPixel = _totalWidth - _rightWidth;
    return true;
}

void ProgressBarView::OnEnable() {
    if (CacheWidths()) SetProgress(0);
}

float ProgressBarView::Fill(float amount, float width) {
    // A part of no width (a bar not laid out yet) shows empty rather than dividing by zero.
    if (!(width > 0) || !std::isfinite(amount)) return 0;
    return std::clamp(amount / width, 0.0f, 1.0f);
}

void ProgressBarView::SetProgress(float value) {
    CacheWidths();
    const float p = _totalWidth * value;
    if (auto* left = _fillLeft.TryGet()) left->FillAmount = Fill(p, _leftWidth);
    // The centre starts before the left cap's full width: with widths 20, 60 and 20 and a factor
    // of 0.5, a value of 0.3 fills it to (30 - 10) / 60, about 0.33.
    if (auto* center = _fillCenter.TryGet()) center->FillAmount = Fill(p - _leftWidth * _maxFillLeft, _centerWidth);
    if (auto* right = _fillRight.TryGet())
        right->FillAmount = p > _rightStartPixel ? Fill(p - _rightStartPixel, _rightWidth) : 0.0f;
}

}  // namespace Tessarn
