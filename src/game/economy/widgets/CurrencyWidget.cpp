/*
 * Keeps one on-screen counter in step with the wallet's balance of one currency. OnEnable reads
 * the balance and subscribes to changes; a gain starts a tween that moves _tweened, and each step
 * writes the label only when the whole number differs from _shown. SetValue and AnimateValue both
 * finish a running count-up before they begin, so at most one tween drives the counter. The
 * subscriptions last only while the widget is enabled, and the balance is read afresh each time it
 * is enabled.
 */
#include "game/economy/widgets/CurrencyWidget.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/framework/utils/StringUtils.h"
#include "game/progression/tutorial/HintClickElement.h"
#include "game/world/locations/LocationEvents.h"

namespace Tessarn {

void CurrencyWidget::Describe(engine::ClassBuilder<CurrencyWidget>& c) {
    c.Field<&CurrencyWidget::_currencyType>("_currencyType")
        .Field<&CurrencyWidget::_amountText>("_amountText")
        .Field<&CurrencyWidget::_vfx>("_vfx")
        .Field<&CurrencyWidget::_clickButton>("_clickButton")
        .Field<&CurrencyWidget::_hintClickElement>("_hintClickElement");
}

void CurrencyWidget::Awake() {
    // Fetched before OnEnable asks for the balance; without it Balance gives 0.
    _currencySystem = Get::Service<CurrencySystem>();
    // The anchor puts its own type in front: "CurrencyPanel_Soft" is the coin counter's id.
    if (auto* hint = _hintClickElement.TryGet()) hint->SetAndRegisterId(std::string(engine::EnumName(_currencyType)));
}

void CurrencyWidget::OnEnable() {
    auto& bus = EventBuses::Current();
    // Only the soft currency counter reads its balance again when a location is loaded; the others
    // rely on change events alone.
    if (_currencyType == CurrencyType::Soft)
        _subs.push_back(bus.Service.Subscribe<EventLocationLoaded>(engine::Bind<&CurrencyWidget::OnLocationLoaded>(this)));
    // Changes made while the widget was disabled reached no handler, so the balance is read here.
    // SetValue also finishes a count-up left over from before, which OnDisable doesn't stop.
    SetValue(Balance());
    _subs.push_back(bus.Service.Subscribe<EventCurrencyChanged>(engine::Bind<&CurrencyWidget::OnCurrencyChanged>(this)));
    if (auto* button = _clickButton.TryGet()) button->OnClick.Add(engine::Bind<&CurrencyWidget::OnClick>(this));
}

void CurrencyWidget::OnDisable() {
    Unsubscribe();
    // Must name the same method and object as the Add in OnEnable; otherwise each further enabling
    // would add one more handler and a tap would ask several times.
    if (auto* button = _clickButton.TryGet()) button->OnClick.Remove(engine::Bind<&CurrencyWidget::OnClick>(this));
}

void CurrencyWidget::OnDestroy() {
    // The count-up is finished while the widget and its label can still take the final value, and
    // before the base class tears down.
    StopCountUp();
    Unsubscribe();
    AbstractBaseViewUI::OnDestroy();
}

void CurrencyWidget::Unsubscribe() {
    // The tokens are moved out first, so a second call, such as OnDestroy after OnDisable, finds
    // an empty list and does nothing. The clear is needed because a moved-from vector isn't
    // guaranteed to be empty.
    const auto subs = std::move(_subs);
    _subs.clear();
    // While the application is shutting down the event buses are not touched; the tokens are
    // simply dropped.
    if (!engine::Application::Exists()) return;
    for (const auto& token : subs) EventBuses::Current().Service.Unsubscribe(token);
}

float CurrencyWidget::Balance() const {
    auto* wallet = _currencySystem.TryGet();
    return wallet ? wallet->GetCurrency(_currencyType) : 0.0f;
}

void CurrencyWidget::OnLocationLoaded(const EventLocationLoaded&) { SetValue(Balance()); }

void CurrencyWidget::OnCurrencyChanged(const EventCurrencyChanged& change) {
    // Each counter receives the changes of every currency and keeps only its own.
    if (change.Type != _currencyType) return;
    // Gains count up; spending is shown at once.
    if (change.Value > change.PreviousValue)
        AnimateValue(change.PreviousValue, change.Value, kCountUpSeconds);
    else
        SetValue(change.Value);
}

void CurrencyWidget::OnClick() {
    // The request carries only the currency; what opens in answer is up to the listeners on the
    // view bus.
    EventRequestShowPurchaseCurrency request;
    request.CurrencyType = _currencyType;
    ViewEventBus::Publish(request);
}

// ---- Counting ----

void CurrencyWidget::SetValue(float value) {
    // The old count-up has to end first, or its next step would write over the value shown here.
    StopCountUp();
    Show(Utils::SaturatingToInt64(value));
}

void CurrencyWidget::AnimateValue(float fromValue, float toValue, float duration) {
    if (auto* vfx = _vfx.TryGet()) vfx->Play();
    // Must come before _shown and _tweened are set: finishing the old count-up jumps to its end
    // value and would overwrite the new start.
    StopCountUp();
    _shown = Utils::SaturatingToInt64(fromValue);
    _tweened = fromValue;
    // The tween reads and writes through this reference rather than a bare this, so a step that
    // comes after the widget is gone does nothing.
    engine::Ref<CurrencyWidget> self(this);
    _animationTween = engine::Tweens::To<float>([self] { return self ? self->_tweened : 0.0f; },
                                                [self](const float& v) {
                                                    if (self) self->_tweened = v;
                                                },
                                                toValue, duration);
    _animationTween.SetEase(engine::Ease::InOutSine)
        .SetTarget(*this)
        .OnUpdate(engine::Bind<&CurrencyWidget::OnCountStep>(this))
        .OnComplete(engine::Bind<&CurrencyWidget::OnCountEnd>(this));
}

void CurrencyWidget::OnCountStep() {
    const auto whole = Utils::SaturatingToInt64(_tweened);
    // Several frames can fall between two whole numbers, and only the one that reaches a new
    // number sets the text. Going from 100 to 103 in 0.7 seconds changes the label at most three
    // times.
    if (whole != _shown) Show(whole);
}

void CurrencyWidget::OnCountEnd() {
    // Writes the last whole number in case no step has shown it yet, then lets go of the finished
    // tween.
    OnCountStep();
    _animationTween = {};
}

void CurrencyWidget::StopCountUp() {
    if (!_animationTween.IsActive()) return;
    // Jump to the end: the counter never stays behind a gain it was showing.
    auto running = _animationTween;
    // The member is emptied before Kill, so anything the kill calls back into finds no active
    // count-up and can't try to stop it again. The local copy keeps the handle for the call.
    _animationTween = {};
    running.Kill(true);
}

void CurrencyWidget::Show(long long whole) {
    // Updated even when there is no label, because OnCountStep compares against it.
    _shown = whole;
    if (auto* label = _amountText.TryGet())
        label->SetText(Utils::StringUtils::GetNumberWithSpaces(static_cast<double>(whole)));
}

}  // namespace Tessarn
