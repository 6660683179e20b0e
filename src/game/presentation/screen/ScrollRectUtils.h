#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace Tessarn {

ENGINE_ENUM(ScrollRectCentering, std::int32_t, Top = 0, Center = 1, Bottom = 2)

/// Where a scroll view must stand to bring an item into view. Points are in canvas units
/// (lower-left origin), the space every element of one canvas shares.
struct ScrollRectUtils {
    /// The normalized scroll position at which the target's centering point (plus `shift`) lies
    /// on the mask's centering point; clamped to 0..1.
    static glm::vec2 GetRectNormalizedPosition(const engine::RectTransform& target, engine::ScrollView& scroll,
                                               const engine::RectTransform& maskRect, ScrollRectCentering centering,
                                               glm::vec3 shift = {0, 0, 0});
    /// The point at the centering fraction of the rectangle's width and height, plus an offset.
    static glm::vec3 GetWidgetWorldPoint(const engine::RectTransform& target, ScrollRectCentering centering,
                                         glm::vec3 offset = {0, 0, 0});
    /// A point relative to the target's pivot.
    static glm::vec3 GetWorldPointInWidget(const engine::RectTransform& target, glm::vec3 worldPoint);
    /// 1 for the top, 0.5 for the centre, 0 for the bottom (and for anything else).
    static float GetCenteringValue(ScrollRectCentering centering);

    /// The content and the mask of the last computation.
    static inline engine::Ref<engine::RectTransform> mContent;
    static inline engine::Ref<engine::RectTransform> maskTransform;
};

}  // namespace Tessarn
