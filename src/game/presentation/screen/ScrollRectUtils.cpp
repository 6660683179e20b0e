/*
 * Works out scroll positions by comparing a point on the target with the matching point on the
 * mask. GetCenteringValue turns the chosen alignment into a fraction, GetWidgetWorldPoint applies
 * it to a rectangle, and GetRectNormalizedPosition turns the distance between the two points into
 * a change of the normalized position. It only returns the new position; moving the view is left
 * to the caller.
 */
#include "game/presentation/screen/ScrollRectUtils.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace Tessarn {

float ScrollRectUtils::GetCenteringValue(ScrollRectCentering centering) {
    switch (centering) {
        case ScrollRectCentering::Top: return 1.0f;
        case ScrollRectCentering::Center: return 0.5f;
        case ScrollRectCentering::Bottom: return 0.0f;
    }
    return 0.0f;
}

glm::vec3 ScrollRectUtils::GetWidgetWorldPoint(const engine::RectTransform& target, ScrollRectCentering centering,
                                               glm::vec3 offset) {
    // The same fraction serves both axes, so Top means the upper right corner of the rectangle and
    // Bottom the lower left one.
    const float c = GetCenteringValue(centering);
    const engine::RectF& r = target.Rect();
    return {r.X + c * r.Width + offset.x, r.Y + c * r.Height + offset.y, offset.z};
}

glm::vec3 ScrollRectUtils::GetWorldPointInWidget(const engine::RectTransform& target, glm::vec3 worldPoint) {
    const engine::RectF& r = target.Rect();
    const glm::vec2 pivot{r.X + target.Pivot.x * r.Width, r.Y + target.Pivot.y * r.Height};
    return {worldPoint.x - pivot.x, worldPoint.y - pivot.y, worldPoint.z};
}

glm::vec2 ScrollRectUtils::GetRectNormalizedPosition(const engine::RectTransform& target, engine::ScrollView& scroll,
                                                     const engine::RectTransform& maskRect, ScrollRectCentering centering,
                                                     glm::vec3 shift) {
    auto* content = scroll.Content.TryGet();
    // Without a viewport, the scroll view's own rectangle counts as the visible area.
    auto* view = scroll.Viewport ? scroll.Viewport.TryGet() : scroll.Owner().GetComponent<engine::RectTransform>();
    mContent = content;
    maskTransform = const_cast<engine::RectTransform*>(&maskRect);
    glm::vec2 position = scroll.NormalizedPosition();
    // With no content or view to measure, the current position is returned unclamped.
    if (!content || !view) return position;

    const glm::vec3 targetPoint = GetWidgetWorldPoint(target, centering, shift);
    const glm::vec3 maskPoint = GetWidgetWorldPoint(maskRect, centering);
    const glm::vec2 contentSize = content->Rect().Size();
    const glm::vec2 viewSize = view->Rect().Size();
    // An axis that does not scroll, or whose content is as large as the view, keeps its place.
    if (scroll.Horizontal && contentSize.x != viewSize.x)
        position.x -= (maskPoint.x - targetPoint.x) / (contentSize.x - viewSize.x);
    // The divisor is the distance the content can travel. With content 1000 high, a view of 400
    // and a target point 300 above the mask point, the position rises by 300 / 600 = 0.5.
    if (scroll.Vertical && contentSize.y != viewSize.y)
        position.y -= (maskPoint.y - targetPoint.y) / (contentSize.y - viewSize.y);
    // A target near either end of the content may not reach the mask point, because the view stops
    // at its limit.
    return glm::clamp(position, glm::vec2(0), glm::vec2(1));
}

}  // namespace Tessarn
