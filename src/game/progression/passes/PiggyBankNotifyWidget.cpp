/*
 * Slides a toast in when coins reach the bank, holds it for a moment and slides it out again.
 * OnFillIn picks the content and sets the timer; Update then moves the toast and counts the timer
 * down. Slide starts the motion in both directions, and a negative _slideElapsed means that
 * nothing is moving.
 */
#include "game/progression/passes/PiggyBankNotifyWidget.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/progression/passes/PiggyBankEvents.h"

namespace Tessarn {

namespace {

constexpr float kBack = 1.70158f;

// Runs from 0 to 1 but passes the goal on the way: at t = 0.58 the result is about 1.1, so a slide
// from -100 to 0 reaches about 10 before it settles. EaseInBack mirrors this and first dips to
// about -0.1.
float EaseOutBack(float t) {
    const float u = t - 1.0f;
    return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
}

float EaseInBack(float t) { return (kBack + 1.0f) * t * t * t - kBack * t * t; }

void Activate(const engine::Ref<engine::GameObject>& object, bool active) {
    if (auto* o = object.TryGet()) o->SetActive(active);
}

}  // namespace

void PiggyBankNotifyWidget::Describe(engine::ClassBuilder<PiggyBankNotifyWidget>& c) {
    c.Field<&PiggyBankNotifyWidget::_root>("_root")
        .Field<&PiggyBankNotifyWidget::_button>("_button")
        .Field<&PiggyBankNotifyWidget::_appearDuration>("_appearDuration")
        .Field<&PiggyBankNotifyWidget::_visibleDuration>("_visibleDuration")
        .Field<&PiggyBankNotifyWidget::_hiddenPosition>("_hiddenPosition")
        .Field<&PiggyBankNotifyWidget::_shownPosition>("_shownPosition")
        .Field<&PiggyBankNotifyWidget::_fillingContent>("_fillingContent")
        .Field<&PiggyBankNotifyWidget::_fillingEffectHolder>("_fillingEffectHolder")
        .Field<&PiggyBankNotifyWidget::_fullContent>("_fullContent");
}

void PiggyBankNotifyWidget::OnEnable() {
    _showing = false;
    _timeLeft = 0;
    _slideElapsed = -1;
    SubscribeOnView<EventPiggyBankFillIn>(engine::Bind<&PiggyBankNotifyWidget::OnFillIn>(this), true);
    Place(_hiddenPosition);
    if (auto* button = _button.TryGet()) button->OnClick.Add(engine::Bind<&PiggyBankNotifyWidget::OnClick>(this));
}

void PiggyBankNotifyWidget::OnDisable() {
    SwitchOff();
    if (auto* button = _button.TryGet()) button->OnClick.Remove(engine::Bind<&PiggyBankNotifyWidget::OnClick>(this));
}

void PiggyBankNotifyWidget::OnFillIn(const EventPiggyBankFillIn& e) {
    Activate(_fillingContent, !e.IsFilledToMax);
    Activate(_fullContent, e.IsFilledToMax);
    // A toast that is in place just gets its time renewed. One that is sliding out already has
    // _showing false, so it turns back.
    if (!_showing) Slide(true);
    _timeLeft = _visibleDuration;
    // Switched off and on again so that the effect starts over with each fill while the toast
    // stays up.
    Activate(_fillingEffectHolder, false);
    Activate(_fillingEffectHolder, true);
}

void PiggyBankNotifyWidget::OnClick() {
    ViewEventBus::Publish(EventShowPiggyBank{.OpenSource = PiggyBankOpenSource::openByUser, .IsNotificationClicked = true});
}

void PiggyBankNotifyWidget::Slide(bool in) {
    _showing = in;
    _slideIn = in;
    const auto* root = _root.TryGet();
    // Starting from the current x lets one slide interrupt another without a jump.
    _slideFrom = root ? root->AnchoredPosition.x : (in ? _hiddenPosition : _shownPosition);
    _slideTo = in ? _shownPosition : _hiddenPosition;
    _slideElapsed = 0;
    if (!in) Activate(_fillingEffectHolder, false);
}

void PiggyBankNotifyWidget::Place(float x) {
    if (auto* root = _root.TryGet()) root->AnchoredPosition.x = x;
}

void PiggyBankNotifyWidget::Update(float deltaTime) {
    if (_slideElapsed >= 0) {
        _slideElapsed += deltaTime;
        // A duration of 0 or less ends the slide in a single update.
        const float t = _appearDuration > 0 ? std::clamp(_slideElapsed / _appearDuration, 0.0f, 1.0f) : 1.0f;
        const float eased = _slideIn ? EaseOutBack(t) : EaseInBack(t);
        Place(_slideFrom + (_slideTo - _slideFrom) * eased);
        if (t >= 1.0f) {
            _slideElapsed = -1;
            if (_slideIn) Activate(_fillingEffectHolder, true);
        }
    }
    if (!_showing) return;
    // The timer also runs during the slide in: with 0.5 s to appear and 1 s visible, the toast
    // rests for about 0.5 s.
    _timeLeft -= deltaTime;
    if (_timeLeft <= 0) Slide(false);
}

}  // namespace Tessarn
