/*
 * Draws a volunteer card from its shared view state and turns a tap on it into a request for the
 * volunteer window. SetOrigin hands the widget a state and subscribes Redraw to its refreshes, so
 * later changes of level, shards or upgrade readiness reach the picture without another call. The
 * widget holds two subscriptions, one on the state and one on its button, and both are dropped
 * when it is switched off or disabled. CardNotification, at the end, is a separate mark that
 * shares nothing with the card.
 */
#include "game/progression/cards/CardItemWidget.h"

#include "game/characters/staff/VolunteerEvents.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/core/Reflect.h"
#include "game/presentation/icons/IconSettings.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/transitions/TweenSetAnimation.h"
#include "game/progression/cards/Card.h"
#include "game/progression/tutorial/HintClickElement.h"

namespace Tessarn {

void CardItemWidget::Describe(engine::ClassBuilder<CardItemWidget>& c) {
    c.Field<&CardItemWidget::_button>("_button")
        .Field<&CardItemWidget::_background>("_background")
        .Field<&CardItemWidget::_icon>("_icon")
        .Field<&CardItemWidget::_progressFill>("_progressFill")
        .Field<&CardItemWidget::_levelObject>("_levelObject")
        .Field<&CardItemWidget::_levelText>("_levelText")
        .Field<&CardItemWidget::_progressText>("_progressText")
        .Field<&CardItemWidget::_nameText>("_nameText")
        .Field<&CardItemWidget::_readyForUpgradeEffect>("_readyForUpgradeEffect")
        .Field<&CardItemWidget::_kindIcon>("_kindIcon")
        .Field<&CardItemWidget::_needToShowLevelUpArrow>("_needToShowLevelUpArrow")
        .Field<&CardItemWidget::_levelUpArrow>("_levelUpArrow")
        .Field<&CardItemWidget::_activeIconColor>("_activeIconColor")
        .Field<&CardItemWidget::_inactiveIconColor>("_inactiveIconColor")
        .Field<&CardItemWidget::_activeBackgroundColor>("_activeBackgroundColor")
        .Field<&CardItemWidget::_inactiveBackgroundColor>("_inactiveBackgroundColor")
        .Field<&CardItemWidget::_possibleToPlay>("_possibleToPlay")
        .Field<&CardItemWidget::_hintElement>("_hintElement");
}

// A null origin only detaches the widget: the portrait, name and progress drawn before stay on it.
void CardItemWidget::SetOrigin(engine::Shared<VolunteerCardViewOrigin> origin) {
    // Must come before _origin is replaced, because Unfollow reaches the old state through it.
    // Otherwise the previous card would go on calling Redraw on this widget.
    Unfollow();
    _origin = std::move(origin);
    if (!_origin) return;
    if (auto* icon = _icon.TryGet(); icon && !_origin->IconSprite.empty()) icon->Sprite = _origin->IconSprite;
    if (auto* kind = _kindIcon.TryGet())
        if (const auto* settings = IconSettings::Current())
            if (auto sprite = settings->InteractableTypeIcons.Get(_origin->GlobalEconomy.InteractableType)) kind->Sprite = *sprite;
    if (auto* name = _nameText.TryGet()) name->Text = LocalizationUtils::ApplyText(_origin->CardName);
    _origin->OnRefresh.Add<&CardItemWidget::Redraw>(this);
    // The direct call draws the present state at once instead of waiting for the next refresh.
    Redraw(*_origin);
}

// The argument is ignored and the state is read from _origin, so a refresh and the direct call
// from SetOrigin draw the same way.
void CardItemWidget::Redraw(ViewOrigin&) {
    if (!_origin) return;
    const VolunteerCardViewOrigin& card = *_origin;
    const std::int32_t level = card.Level.Value();
    if (auto* object = _levelObject.TryGet()) object->SetActive(level > 0);
    if (auto* text = _levelText.TryGet())
        text->Text = LocalizationUtils::ApplyText(
            {.Key = "LevelFormat", .ESheet = ESheet::Common, .SubArray = std::vector<Utils::FormatArg>{std::int64_t{level}}});
    UpdateProgress(card.LevelProgress.Value(), card.LevelProgressText.Value());
    // Shards alone count as owning the card. With level 0 and 3 shards it gets the active colours
    // while its level mark stays hidden; with level 0 and no shards it gets the inactive ones.
    const bool owned = level > 0 || card.Shards > 0;
    if (auto* icon = _icon.TryGet()) icon->Tint = owned ? _activeIconColor : _inactiveIconColor;
    if (auto* background = _background.TryGet()) background->Tint = owned ? _activeBackgroundColor : _inactiveBackgroundColor;
    const bool canUpgrade = card.CanUpgrade.Value();
    if (auto* arrow = _levelUpArrow.TryGet()) arrow->SetActive(_needToShowLevelUpArrow && canUpgrade);
    // Each redraw decides the effect anew, so a state set from outside through SetBlinkVFX lasts
    // only until the next refresh.
    SetBlinkVFX(canUpgrade && _possibleToPlay);
}

float CardItemWidget::Fill() const {
    const auto* fill = _progressFill.TryGet();
    return fill ? fill->FillAmount : 0.0f;
}

// Only the bar is clamped: a value of 1.2 fills it to 1, while the text is shown exactly as given.
void CardItemWidget::UpdateProgress(float value, const std::string& text) {
    if (auto* fill = _progressFill.TryGet()) fill->FillAmount = std::clamp(value, 0.0f, 1.0f);
    if (auto* label = _progressText.TryGet()) label->Text = text;
}

void CardItemWidget::SetBlinkVFX(bool state) {
    if (auto* effect = _readyForUpgradeEffect.TryGet()) effect->SetActive(state);
}

void CardItemWidget::RegisterHintClick() {
    if (!_origin) return;
    if (auto* hint = _hintElement.TryGet()) hint->SetAndRegisterId(engine::EnumName(_origin->CardType));
}

void CardItemWidget::SwitchOn() { ListenToButton(); }

// Also when the widget sits inside another pooled view (a collection avatar), whose switching does
// not reach it: a card that is shown answers its taps.
void CardItemWidget::OnEnable() { ListenToButton(); }

// Both SwitchOn and OnEnable come here, possibly for the same appearance. Removing the handler
// before adding it keeps a single subscription, so one tap publishes one event.
void CardItemWidget::ListenToButton() {
    auto* button = _button.TryGet();
    if (!button) return;
    button->OnClick.Remove<&CardItemWidget::OnClicked>(this);
    button->OnClick.Add<&CardItemWidget::OnClicked>(this);
}

void CardItemWidget::SwitchOff() {
    if (auto* button = _button.TryGet()) button->OnClick.Remove<&CardItemWidget::OnClicked>(this);
    Unfollow();
    AbstractBaseViewUI::SwitchOff();
}

void CardItemWidget::OnDisable() {
    if (auto* button = _button.TryGet()) button->OnClick.Remove<&CardItemWidget::OnClicked>(this);
    Unfollow();
}

// Ends only the refresh subscription. _origin itself is kept, so Origin() still returns the last
// card.
void CardItemWidget::Unfollow() {
    if (_origin) _origin->OnRefresh.Remove<&CardItemWidget::Redraw>(this);
}

void CardItemWidget::OnClicked() {
    if (_origin) ViewEventBus::Publish(EventRequestShowVolunteerWindow{.VolunteerCardViewOrigin = _origin});
}

void CardNotification::Describe(engine::ClassBuilder<CardNotification>& c) {
    c.Field<&CardNotification::_icon>("_icon")
        .Field<&CardNotification::_animation>("_animation")
        .Field<&CardNotification::_useAnimation>("_useAnimation");
}

void CardNotification::Awake() {
    if (_useAnimation) RestartAnimation();
}

void CardNotification::RestartAnimation() {
    if (auto* animation = _animation.TryGet()) animation->Play();
}

// Switches the icon object only; the animation is neither started nor stopped here.
void CardNotification::SetState(bool state) {
    if (auto* icon = _icon.TryGet()) icon->SetActive(state);
}

}  // namespace Tessarn
