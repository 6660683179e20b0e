/*
 * Flies pooled reward icons to a target and places currency particle streams over one. Both rely
 * on OffsetBetween, which measures from the moved element's resting place instead of its current
 * position, so a half-finished earlier move does not distort the result. An icon keeps its running
 * tweens in _flight, which is killed before a restart, a switch-off or destruction.
 */
#include "game/economy/rewards/SpriteRewardAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/utils/RandomUtil.h"

namespace Tessarn {

namespace {

glm::vec2 Center(const engine::RectF& rect) { return rect.Min() + rect.Size() * 0.5f; }

/// Where the element lies by its own anchors inside its parent's last layout; a view taken from
/// the pool this frame has not been laid out yet.
engine::RectF RestingRect(const engine::RectTransform& rect) {
    const engine::RectTransform* parent = rect.ParentRect();
    // Without a parent there is nothing to place the anchors in, so the element's own laid-out
    // rectangle has to do.
    return parent ? rect.Place(parent->Rect()) : rect.Rect();
}

}  // namespace

// With a target centred at (300, 200) and shifted by (20, 0), and a resting centre at (100, 50),
// the offset is (220, 150).
glm::vec2 OffsetBetween(const engine::RectTransform& moved, const engine::RectTransform& target) {
    // A target may itself be moved off its laid-out place (a stream pointed at a HUD counter).
    const glm::vec3 shift = target.Owner().GetTransform().LocalPosition();
    return Center(target.Rect()) + glm::vec2(shift.x, shift.y) - Center(RestingRect(moved));
}

void SpriteRewardAnimation::Describe(engine::ClassBuilder<SpriteRewardAnimation>& c) {
    c.Field<&SpriteRewardAnimation::_sprite>("_sprite").Field<&SpriteRewardAnimation::_amountText>("_amountText");
}

glm::vec2 SpriteRewardAnimation::OffsetTo(const engine::RectTransform& target) const {
    const engine::RectTransform* own = RectTransform();
    return own ? OffsetBetween(*own, target) : glm::vec2(0.0f);
}

void SpriteRewardAnimation::SetAnimation(const std::string& sprite, const engine::RectTransform* target, float duration,
                                         std::int32_t amount) {
    if (auto* icon = _sprite.TryGet()) {
        icon->Svg = sprite;
        icon->Owner().SetActive(true);
    }
    // A pooled icon may still show the count of its last flight, so a single item sets an empty
    // text instead of skipping the call.
    if (auto* text = _amountText.TryGet()) text->SetText(amount >= 2 ? std::to_string(amount) : std::string());

    engine::Transform& transform = Owner().GetTransform();
    // The old flight must end before the pose is reset, or its tweens could go on writing to the
    // same transform.
    _flight.Kill();
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform.SetLocalScale({0.0f, 0.0f, 1.0f});

    const engine::RectTransform* parent = RectTransform() ? RectTransform()->ParentRect() : nullptr;
    const glm::vec2 screen = parent ? parent->Rect().Size() : glm::vec2(0.0f);
    // An index from 0 to 4 becomes a side from -2 to 2, so under a parent 1000 units wide the icon
    // drifts between -200 and 200 units.
    const float side = static_cast<float>(RandomUtil::UniformIndex(5) - 2);
    const glm::vec3 rise{screen.x * 0.1f * side, screen.y * 0.1f, 0.0f};
    // Without a target the dive ends where the rise ended, and the icon simply shrinks there.
    const glm::vec2 end = target ? OffsetTo(*target) : glm::vec2(rise);

    _flight = engine::Tweens::NewSequence();
    // For a duration of 1 second: grow from 0 to 0.5, rise from 0 to 0.3, dive from 0.3 to 0.7,
    // shrink from 0.6 to 1. The two moves meet without overlapping, and so do the two scalings;
    // keep it so when changing the fractions, as each pair drives the same property.
    _flight.Append(engine::Tweens::Scale(transform, {1.0f, 1.0f, 1.0f}, duration * 0.5f))
        .Join(engine::Tweens::LocalMove(transform, rise, duration * 0.3f))
        .Insert(duration * 0.3f,
                engine::Tweens::LocalMove(transform, {end.x, end.y, 0.0f}, duration * 0.4f).SetEase(engine::Ease::InCirc))
        .Insert(duration * 0.6f, engine::Tweens::Scale(transform, {0.0f, 0.0f, 1.0f}, duration * 0.4f));
    _flight.SetTarget(*this);
}

void SpriteRewardAnimation::SwitchOff() {
    _flight.Kill();
    AbstractBaseViewUI::SwitchOff();
}

void SpriteRewardAnimation::OnDestroy() {
    _flight.Kill();
    AbstractBaseViewUI::OnDestroy();
}

void UI_RewardVFX_Direction::Describe(engine::ClassBuilder<UI_RewardVFX_Direction>& c) {
    c.Field<&UI_RewardVFX_Direction::Currency>("CurrencyType").Field<&UI_RewardVFX_Direction::TargetVFX>("TargetVFX");
}

void UI_RewardVFX_Direction::SetTarget(const engine::RectTransform& target) {
    auto* moved = TargetVFX.TryGet();
    if (!moved) return;
    const glm::vec2 offset = OffsetBetween(*moved, target);
    // The offset is absolute, so pointing the stream at the same target again does not add up.
    moved->Owner().GetTransform().SetLocalPosition({offset.x, offset.y, 0.0f});
}

}  // namespace Tessarn
