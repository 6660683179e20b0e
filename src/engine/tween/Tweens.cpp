/*
 * Builds tweens through the current TweenManager, so each function here is a thin route to either
 * its value tweens or its transform tweens. The transform functions differ in the property they
 * name and, for rotations, in the mode written to the node afterwards. Text has no property of its
 * own: it runs a float from 0 to 1, and at each value TextAt composes the string to show from the
 * old and new text.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"

namespace engine {

// Not a template, so that To in the header can reach the manager without including TweenManager.h.
Tween detail::NewValueTween(std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                            const glm::vec4& end, float duration) {
    return TweenManager::Current().NewValueTween(std::move(get), std::move(set), end, duration);
}

namespace Tweens {
namespace {
Tween Make(Transform& t, TweenProperty property, const glm::vec3& end, float duration) {
    return TweenManager::Current().NewTransformTween(t, property, glm::vec4(end, 0), duration);
}
// The manager's factory takes no rotate mode, so it is stored on the node right after creation,
// before the tween first plays.
Tween MakeRotation(Transform& t, TweenProperty property, const glm::vec3& end, float duration, RotateMode mode) {
    Tween tween = Make(t, property, end, duration);
    if (TweenNode* node = tween.Node()) node->Rotate = mode;
    return tween;
}
}  // namespace

namespace {
/// Splits UTF-8 text into its code points, so a character is never cut in half.
std::vector<std::string_view> CodePoints(std::string_view text) {
    // The views point into `text`, which must outlive them.
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0xC3 means 2 bytes, 0xE2 means 3. A stray continuation
        // byte (0x80 to 0xBF) counts as one, so the loop always moves on.
        std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // A sequence cut off at the end of the text must not reach past it.
        n = std::min(n, text.size() - i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}
}  // namespace

std::string TextAt(std::string_view start, std::string_view end, float progress, std::string_view scrambleChars,
                   const std::function<std::size_t(std::size_t)>& pick) {
    const auto to = CodePoints(end);
    progress = std::clamp(progress, 0.0f, 1.0f);
    // Needed when the old text is longer: "Goodbye" to "Hi" would otherwise keep the tail "odbye"
    // at the end.
    if (progress >= 1.0f) return std::string(end);
    // Rounds down: 5 characters at 0.5 give 2, so "abcd" to "Hello" shows "Hecd".
    const auto shown = static_cast<std::size_t>(std::floor(progress * static_cast<float>(to.size())));
    std::string out;
    for (std::size_t i = 0; i < shown; ++i) out += to[i];
    const auto scramble = CodePoints(scrambleChars);
    if (!scramble.empty()) {
        // The modulo keeps the index in range whatever `pick` returns.
        for (std::size_t i = shown; i < to.size(); ++i) out += scramble[pick(scramble.size()) % scramble.size()];
        return out;
    }
    const auto from = CodePoints(start);
    for (std::size_t i = shown; i < from.size(); ++i) out += from[i];
    return out;
}

Tween Text(std::function<std::string()> get, std::function<void(const std::string&)> set, std::string end, float duration,
           std::string scrambleChars) {
    struct Run {
        std::string Start;
        // A fixed seed keeps recorded runs of the game repeatable.
        std::minstd_rand Random{0x5eed};
    };
    // Shared because getter and setter are separate closures, and copies of them must see the same
    // start text and random state.
    auto run = std::make_shared<Run>();
    // The value tween reads its start once, as it begins: that is when the old text is taken.
    return To<float>(
        [run, get = std::move(get)] {
            run->Start = get();
            // From 0 to the end value 1, the tweened value is itself the progress.
            return 0.0f;
        },
        [run, set = std::move(set), end = std::move(end), scramble = std::move(scrambleChars)](const float& progress) {
            set(TextAt(run->Start, end, progress, scramble,
                       [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(run->Random); }));
        },
        1.0f, duration);
}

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
// For the blend functions the vector is an amount to add, not a place to reach.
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
