/*
 * Draws one token counter and follows its changes while enabled. Awake, OnEnable and SetToken read
 * the current amount from TokenSystem, and later changes arrive as EventTokenChanged. Gains run
 * through CountUp and everything else through ShowValue; both stop the running count and end in
 * Write, which alone sets the label.
 */
#include "game/progression/inventory/TokenWidget.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/framework/utils/StringUtils.h"
#include "game/progression/inventory/TokenEvents.h"
#include "game/progression/inventory/TokenSystem.h"

namespace Tessarn {

void TokenWidget::Describe(engine::ClassBuilder<TokenWidget>& c) {
    c.Field<&TokenWidget::_tokenType>("_tokenType")
        .Field<&TokenWidget::_amountText>("_amountText")
        .Field<&TokenWidget::_particle>("_particle");
}

void TokenWidget::SetToken(TokenType type) {
    _tokenType = type;
    ShowCurrent();
}

void TokenWidget::Awake() {
    _tokenSystem = Get::Service<TokenSystem>();
    ShowCurrent();
}

void TokenWidget::OnEnable() {
    // Changes made while the widget was disabled sent it no event, so the amount is read anew.
    ShowCurrent();
    if (!_subscription.IsValid())
        _subscription = EventBuses::Current().Service.Subscribe<EventTokenChanged>(
            engine::Bind<&TokenWidget::OnTokenChanged>(this));
}

void TokenWidget::OnDisable() {
    _countUp.Kill(true);
    // The buses are reached only while the application exists; the token is cleared either way, so
    // the next OnEnable subscribes again.
    if (_subscription.IsValid() && engine::Application::Exists()) EventBuses::Current().Service.Unsubscribe(_subscription);
    _subscription = {};
}

void TokenWidget::OnDestroy() {
    _countUp.Kill();
    AbstractBaseViewUI::OnDestroy();
}

void TokenWidget::ShowCurrent() {
    if (!_tokenSystem) _tokenSystem = Get::Service<TokenSystem>();
    ShowValue(_tokenSystem ? static_cast<float>(_tokenSystem->GetTokenAmount(_tokenType)) : 0.0f);
}

void TokenWidget::OnTokenChanged(const EventTokenChanged& e) {
    if (e.Type != _tokenType) return;
    // A change from 5 to 8 counts up from 5; a change from 8 to 3 shows 3 at once.
    if (e.Value > e.PreviousValue) return CountUp(e.PreviousValue, e.Value);
    ShowValue(e.Value);
}

void TokenWidget::ShowValue(float value) {
    // The running count is stopped first, or its next step would write over this value.
    _countUp.Kill(true);
    Write(Utils::SaturatingToInt32(value));
}

void TokenWidget::Write(std::int32_t value) {
    // The count-up passes many fractions for one whole number; the text is set only when the
    // number changes.
    if (value == _written) return;
    _written = value;
    if (auto* label = _amountText.TryGet()) label->SetText(Utils::StringUtils::GetNumberWithSpaces(value));
}

void TokenWidget::CountUp(float from, float to) {
    if (auto* particle = _particle.TryGet()) particle->SetActive(true);
    // Stopped before _counted is reset, because the old tween writes to the same field.
    _countUp.Kill(true);
    _counted = from;
    Write(Utils::SaturatingToInt32(from));
    _countUp = engine::Tweens::To<float>([this] { return _counted; },
                                         [this](const float& v) {
                                             _counted = v;
                                             Write(Utils::SaturatingToInt32(v));
                                         },
                                         to, kCountUpSeconds)
                   .SetEase(engine::Ease::InOutSine)
                   .SetTarget(*this);
}

}  // namespace Tessarn
