#include "engine/tween/Tweens.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"

namespace engine {

Tween detail::NewValueTween(std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                            const glm::vec4& end, float duration) {
    return TweenManager::Current().NewValueTween(std::move(get), std::move(set), end, duration);
}

namespace Tweens {
namespace {
Tween Make(Transform& t, TweenProperty property, const glm::vec3& end, float duration) {
    return TweenManager::Current().NewTransformTween(t, property, glm::vec4(end, 0), duration);
}
Tween MakeRotation(Transform& t, TweenProperty property, const glm::vec3& end, float duration, RotateMode mode) {
    Tween tween = Make(t, property, end, duration);
    if (TweenNode* node = tween.Node()) node->Rotate = mode;
    return tween;
}
}  // namespace

Tween Move(Transform& t, const glm::vec3& end, float duration) { return Make(t, TweenProperty::Position, end, duration); }
Tween LocalMove(Transform& t, const glm::vec3& end, float duration) {
    return Make(t, TweenProperty::LocalPosition, end, duration);
}
Tween Rotate(Transform& t, const glm::vec3& end, float duration, RotateMode mode) {
    return MakeRotation(t, TweenProperty::Rotation, end, duration, mode);
}
Tween LocalRotate(Transform& t, const glm::vec3& end, float duration, RotateMode mode) {
    return MakeRotation(t, TweenProperty::LocalRotation, end, duration, mode);
}
Tween Scale(Transform& t, const glm::vec3& end, float duration) { return Make(t, TweenProperty::Scale, end, duration); }
Tween BlendMove(Transform& t, const glm::vec3& by, float duration) {
    return Make(t, TweenProperty::BlendPosition, by, duration);
}
Tween BlendLocalMove(Transform& t, const glm::vec3& by, float duration) {
    return Make(t, TweenProperty::BlendLocalPosition, by, duration);
}
Tween BlendRotate(Transform& t, const glm::vec3& by, float duration) {
    return Make(t, TweenProperty::BlendRotation, by, duration);
}
Tween BlendScale(Transform& t, const glm::vec3& by, float duration) {
    return Make(t, TweenProperty::BlendScale, by, duration);
}

Sequence NewSequence() { return TweenManager::Current().NewSequence(); }

int KillAll(const void* target, bool complete) { return TweenManager::Current().KillAll(target, complete); }

}  // namespace Tweens
}  // namespace engine
