#include "engine/ui/Appear.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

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
    float dt = Application::Exists() ? Application::Current().Clock().UnscaledDeltaTime : 1.0f / 60;
    _t = Duration > 0 ? std::min(1.0f, _t + dt / Duration) : 1.0f;
    Apply();
}

void Appear::Apply() {
    float s = FromScale + (1.0f - FromScale) * EaseOutBack(_t);
    if (auto* rt = Owner().GetComponent<RectTransform>()) rt->VisualScale = {s, s};
    if (auto* group = Owner().GetComponent<CanvasGroup>()) group->Alpha = std::clamp(_t * 2.0f, 0.0f, 1.0f);
}

}  // namespace engine
