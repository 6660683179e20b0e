/*
 * Plays a scale and fade when its object is enabled, and the reverse on Close, which ends by
 * deactivating the object. Both directions share `_t`, running from 0 to 1, and `_closing` tells
 * Update which one to advance.
 */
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
    if (_closing) {
        // Shown again before the last close ended.
        if (auto* group = Owner().GetComponent<CanvasGroup>()) group->BlocksRaycasts = _blockedBefore;
        _closing = false;
    }
    _t = 0;
    Apply();
}

void Appear::Close() {
    // A second call while closing would save the already cleared BlocksRaycasts as the value to
    // restore.
    if (_closing || !Owner().ActiveInHierarchy()) return;
    _closing = true;
    _t = 0;
    if (auto* group = Owner().GetComponent<CanvasGroup>()) {
        _blockedBefore = group->BlocksRaycasts;
        group->BlocksRaycasts = false;
    }
    ApplyClosing();
}

void Appear::Update(float) {
    if (_closing) {
        // A zero duration finishes on the next update, without dividing by it.
        _t = CloseDuration > 0 ? std::min(1.0f, _t + UiDeltaTime() / CloseDuration) : 1.0f;
        ApplyClosing();
        return;
    }
    if (_t >= 1.0f) return;
    _t = Duration > 0 ? std::min(1.0f, _t + UiDeltaTime() / Duration) : 1.0f;
    Apply();
}

void Appear::ApplyClosing() {
    auto* rt = Owner().GetComponent<RectTransform>();
    auto* group = Owner().GetComponent<CanvasGroup>();
    if (_t < 1.0f) {
        // Starts slowly: at `_t` 0.5, eased is 0.25, so alpha is 0.75.
        float eased = _t * _t;
        float s = 1.0f + (FromScale - 1.0f) * eased;
        if (rt) rt->VisualScale = {s, s};
        if (group) group->Alpha = 1.0f - eased;
        return;
    }
    // Back to rest, so that the next time it is shown starts from the authored state.
    _closing = false;
    _t = 1.0f;
    if (rt) rt->VisualScale = {1.0f, 1.0f};
    if (group) group->Alpha = 1.0f, group->BlocksRaycasts = _blockedBefore;
    Owner().SetActive(false);
}

void Appear::Apply() {
    float s = FromScale + (1.0f - FromScale) * EaseOutBack(_t);
    if (auto* rt = Owner().GetComponent<RectTransform>()) rt->VisualScale = {s, s};
    // Fully opaque halfway through, while the scale is still settling.
    if (auto* group = Owner().GetComponent<CanvasGroup>()) group->Alpha = std::clamp(_t * 2.0f, 0.0f, 1.0f);
}

}  // namespace engine
