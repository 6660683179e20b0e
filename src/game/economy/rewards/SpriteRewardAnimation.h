#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/economy/CurrencyType.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace engine {
class Icon;
class Label;
class RectTransform;
}  // namespace engine

namespace Tessarn {

/// A pooled reward icon that pops up and flies to a point on screen, with its count beside it.
class SpriteRewardAnimation : public AbstractBaseViewUI {
    ENGINE_CLASS(SpriteRewardAnimation, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<SpriteRewardAnimation>& c);

    /// Grows in, rises a little to one side, then dives into `target` and shrinks away over
    /// `duration` seconds. The count shows from 2 up; a single item needs none.
    void SetAnimation(const std::string& sprite, const engine::RectTransform* target, float duration,
                      std::int32_t amount);
    /// The offset from this icon's resting place to the centre of `target`, in canvas units.
    glm::vec2 OffsetTo(const engine::RectTransform& target) const;

    const engine::Label* AmountText() const { return _amountText.TryGet(); }

protected:
    void SwitchOff() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Icon> _sprite;
    engine::Ref<engine::Label> _amountText;
    engine::Sequence _flight;
};

/// A particle stream of one currency that the overlay points at that currency's HUD counter.
class UI_RewardVFX_Direction : public engine::Component {
    ENGINE_CLASS(UI_RewardVFX_Direction, engine::Component)
public:
    static void Describe(engine::ClassBuilder<UI_RewardVFX_Direction>& c);

    /// Moves `TargetVFX` over the centre of `target`.
    void SetTarget(const engine::RectTransform& target);

    CurrencyType Currency = CurrencyType::Soft;
    engine::Ref<engine::RectTransform> TargetVFX;
};

/// The offset that puts the centre of `moved` over the centre of `target`, in canvas units.
glm::vec2 OffsetBetween(const engine::RectTransform& moved, const engine::RectTransform& target);

}  // namespace Tessarn
