/*
 * Keeps a selectable amount between 1 and a maximum and changes it by repeated steps while a
 * button is held. A press only records the signed step; Update then counts the time and lets
 * TryRepeat apply the step through ClampAmount. ShowAmount listens to Amount while the component
 * is enabled and writes it to the label.
 */
#include "game/presentation/widgets/SelectAmountBarController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/ui/Label.h"

namespace Tessarn {

void SelectAmountBarController::Describe(engine::ClassBuilder<SelectAmountBarController>& c) {
    c.Field<&SelectAmountBarController::_amountText>("_amountText")
        .Field<&SelectAmountBarController::_maxValue>("_maxValue")
        .Field<&SelectAmountBarController::_isSC>("_isSC")
        .Field<&SelectAmountBarController::_showMaxValue>("_showMaxValue")
        .Operation<&SelectAmountBarController::HoldDown>("HoldDown")
        .Operation<&SelectAmountBarController::HoldUp>("HoldUp")
        .Operation<&SelectAmountBarController::OnEndHold>("OnEndHold")
        .Operation<&SelectAmountBarController::ToMinimum>("ToMinimum")
        .Operation<&SelectAmountBarController::ToMaximum>("ToMaximum");
}

void SelectAmountBarController::Set(std::int32_t maxValue, float value, bool isSC, bool showMaxValue) {
    _isSC = isSC;
    _showMaxValue = showMaxValue;
    SetMaxValue(maxValue, value);
}

void SelectAmountBarController::SetMaxValue(std::int32_t maxValue, float value) {
    _maxValue = maxValue;
    Amount = value;
    // A zero delta pulls the new value into range and notifies listeners even when it did not
    // change.
    ClampAmount(0);
}

void SelectAmountBarController::ClampAmount(float delta) {
    // A maximum below 1 would turn the bounds round; they are ordered first.
    const double low = std::min<double>(1, _maxValue), high = std::max<double>(1, _maxValue);
    const double next = static_cast<double>(Amount.Value()) + delta;
    // NaN would pass through the clamp unchanged, so the lower bound takes its place.
    Amount = static_cast<float>(std::clamp(std::isnan(next) ? low : next, low, high));
    Amount.ForceEvent();
}

void SelectAmountBarController::OnStartHold(std::int32_t value) {
    _holdValue = value;
    _isHolding = true;
    _totalElapsed = 0;
}

void SelectAmountBarController::OnEndHold() {
    _isHolding = false;
    _holdValue = 0;
    // Clearing the wait lets the next press step on its first update instead of sitting out the
    // old delay.
    _timeLeft = 0;
}

void SelectAmountBarController::OnClickLimits(std::int32_t value) {
    if (value < 0) Amount = 1;
    else if (value > 0) Amount = static_cast<float>(_maxValue);
}

void SelectAmountBarController::Update(float deltaTime) {
    if (_timeLeft > 0) _timeLeft -= deltaTime;
    if (!_isHolding) return;
    _totalElapsed += deltaTime;
    TryRepeat();
}

void SelectAmountBarController::TryRepeat() {
    if (_timeLeft > 0) return;
    _timeLeft = _holdDelay;
    double step = _holdValue;
    if (_isSC && _totalElapsed >= 1) {
        const double t = _totalElapsed;
        // Growth starts at one second: a step of 1 held for 2 seconds becomes 2 * 2 + 5 * 4 = 24
        // per repeat, and a step of -1 becomes -24.
        step = _holdValue * std::max(1.0, _coef_A * t + _coef_B * t * t + _coef_C);
    }
    // Kept within the selectable span before it becomes a whole number, so a long hold cannot overflow.
    const double span = std::max<double>(1, _maxValue);
    ClampAmount(static_cast<float>(std::trunc(std::clamp(step, -span, span))));
}

void SelectAmountBarController::ShowAmount(float amount) {
    auto* label = _amountText.TryGet();
    if (!label) return;
    // The fraction is dropped for display only; Amount keeps it.
    const auto whole = static_cast<long long>(std::trunc(amount));
    label->SetText(_showMaxValue ? fmt::format("{}/{}", whole, _maxValue) : fmt::format("{}", whole));
}

void SelectAmountBarController::OnEnable() {
    Amount.AddListener(engine::Bind<&SelectAmountBarController::ShowAmount>(this), true);
}

void SelectAmountBarController::OnDisable() {
    Amount.RemoveListener(engine::Bind<&SelectAmountBarController::ShowAmount>(this));
}

}  // namespace Tessarn
