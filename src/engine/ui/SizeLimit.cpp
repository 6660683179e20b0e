/*
 * Caps a box on each axis, leaving its pivot point fixed.
 */
#include "engine/ui/SizeLimit.h"

namespace engine {

RectF SizeLimit::Fit(const RectF& box, glm::vec2 pivot) const {
    RectF fitted = box;
    if (MaxSize.x > 0 && fitted.Width > MaxSize.x) {
        // Width 1000 at X 0, limit 600, pivot 0.5: X becomes 200.
        fitted.X += (fitted.Width - MaxSize.x) * pivot.x;
        fitted.Width = MaxSize.x;
    }
    if (MaxSize.y > 0 && fitted.Height > MaxSize.y) {
        fitted.Y += (fitted.Height - MaxSize.y) * pivot.y;
        fitted.Height = MaxSize.y;
    }
    return fitted;
}

}  // namespace engine
