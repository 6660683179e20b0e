#include "engine/ui/Graphic.h"

namespace engine {

Color Graphic::EffectiveColor(const Color& base, float alpha) const {
    Color c = base;
    c.A *= alpha;
    if (Dimmed) {
        // Towards a warm grey, so a disabled green button still reads as the same button.
        const Color grey{0.72f, 0.70f, 0.68f, c.A};
        c = Lerp(c, grey, 0.6f);
    }
    return c;
}

}  // namespace engine
