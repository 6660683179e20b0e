#include "engine/ui/Appear.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
float EaseOutBack(float t) {
    const float c1 = 1.70158f, c3 = c1 + 1.0f;
    float u = t - 1.0f;
    return 1.0f + c3 * u * u * u + c1 * u * u;
}
}  // namespace

void Appear::OnEnable() {
    _t = 0;
    Apply();
}

void Appear::Update(float) {
    if (_t >= 1.0f) return;
    _t = Duration > 0 ? std::min(1.0f, _t + UiDeltaTime() / Duration) : 1.0f;
    Apply();
}

void Appear::Apply() {
    float s = FromScale + (1.0f - FromScale) * EaseOutBack(_t);
    if (auto* rt = Owner().GetComponent<RectTransform>()) rt->VisualScale = {s, s};
    if (auto* group = Owner().GetComponent<CanvasGroup>()) group->Alpha = std::clamp(_t * 2.0f, 0.0f, 1.0f);
}

}  // namespace engine
