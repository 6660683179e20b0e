/*
 * Turns a screen size in pixels into the pixels per canvas unit, from a fixed factor, the smaller
 * of two ratios or a blend of both.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::Describe(ClassBuilder<CanvasScaler>& c) {
    c.Field<&CanvasScaler::Mode>("mode")
        .Field<&CanvasScaler::ReferenceResolution>("referenceResolution")
        .Field<&CanvasScaler::Match>("match")
        .Field<&CanvasScaler::ScaleFactor>("scaleFactor");
}

float CanvasScaler::ScaleFor(glm::vec2 screen) const {
    if (Mode == ScaleMode::ConstantPixelSize) return ScaleFactor > 0 ? ScaleFactor : 1.0f;
    // A designer value of zero or a collapsed window must not give an infinite or zero scale.
    if (ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    // A 1920 x 1080 screen against 1080 x 1920 gives ratios 1.78 and 0.5625; 0.5625 wins.
    if (Mode == ScaleMode::Expand) return std::min(screen.x / ReferenceResolution.x, screen.y / ReferenceResolution.y);
    float match = std::clamp(Match, 0.0f, 1.0f);
    float byWidth = std::log2(screen.x / ReferenceResolution.x);
    float byHeight = std::log2(screen.y / ReferenceResolution.y);
    // Match 0 follows the width and 1 the height. Ratios 2 and 1 have logs 1 and 0, so 0.5 gives
    // 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace engine
