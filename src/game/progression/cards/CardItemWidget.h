#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/framework/events/EventBase.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Tessarn {

class HintClickElement;
class TweenSetAnimation;
class ViewOrigin;
class VolunteerCardViewOrigin;

/// One volunteer card: its portrait, level, shard progress and whether it can be upgraded. Used by the
/// collection, the chest rewards and the volunteer windows.
class CardItemWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(CardItemWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<CardItemWidget>& c);

    /// Follows the card's view state (dropping the previous one) and draws it at once.
    void SetOrigin(engine::Shared<VolunteerCardViewOrigin> origin);
    /// Sets the fill and the progress text as they stand, without the view state.
    void UpdateProgress(float value, const std::string& text);
    void SetBlinkVFX(bool state);
    /// The card can be pointed at by a tap hint named after its kind.
    void RegisterHintClick();
    const engine::Shared<VolunteerCardViewOrigin>& Origin() const { return _origin; }
    /// The progress bar's fill, 0 to 1 (0 without a bar).
    float Fill() const;

    void SwitchOn() override;
    void SwitchOff() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Redraw(ViewOrigin& origin);
    void Unfollow();
    void ListenToButton();
    void OnClicked();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _progressFill;
    engine::Ref<engine::GameObject> _levelObject;
    engine::Ref<engine::Label> _levelText;
    engine::Ref<engine::Label> _progressText;
    engine::Ref<engine::Label> _nameText;
    engine::Ref<engine::GameObject> _readyForUpgradeEffect;
    engine::Ref<engine::Image> _kindIcon;
    bool _needToShowLevelUpArrow = false;
    engine::Ref<engine::GameObject> _levelUpArrow;
    // The portrait's tint stands for the owned and not-owned materials.
    engine::Color _activeIconColor{1, 1, 1, 1};
    engine::Color _inactiveIconColor{0.35f, 0.3f, 0.38f, 0.85f};
    engine::Color _activeBackgroundColor{1, 1, 1, 1};
    engine::Color _inactiveBackgroundColor{0.7f, 0.68f, 0.7f, 1};
    bool _possibleToPlay = true;
    engine::Ref<HintClickElement> _hintElement;
    engine::Shared<VolunteerCardViewOrigin> _origin;
};

/// A small attention mark with a looping animation.
class CardNotification : public engine::Component {
    ENGINE_CLASS(CardNotification, engine::Component)
public:
    static void Describe(engine::ClassBuilder<CardNotification>& c);

    void Awake() override;
    /// Plays the animation again from its start.
    void RestartAnimation();
    void SetState(bool state);

private:
    engine::Ref<engine::GameObject> _icon;
    engine::Ref<TweenSetAnimation> _animation;
    bool _useAnimation = true;
};

}  // namespace Tessarn
