#pragma once
#include <cstdint>
#include <limits>

#include "engine/scene/Component.h"
#include "game/framework/values/EventVariable.h"

namespace engine {
class Label;
}

namespace Tessarn {

/// Picks an amount between 1 and a maximum with held step buttons (accelerating when asked) and
/// limit buttons; a label shows it.
class SelectAmountBarController : public engine::Component {
    ENGINE_CLASS(SelectAmountBarController, engine::Component)
public:
    static void Describe(engine::ClassBuilder<SelectAmountBarController>& c);
    SelectAmountBarController() { WantsUpdates(engine::kUpdate); }

    EventVariable<float> Amount{0};

    void Set(std::int32_t maxValue, float value, bool isSC, bool showMaxValue);
    void SetMaxValue(std::int32_t maxValue, float value);
    /// Adds `delta` within 1 and the maximum and tells every listener, changed or not.
    void ClampAmount(float delta);
    /// Bound to the press of a step button: its signed step.
    void OnStartHold(std::int32_t value);
    void OnEndHold();
    /// Bound to the limit buttons: a negative value goes to 1, a positive one to the maximum.
    void OnClickLimits(std::int32_t value);
    // The same, for the buttons of a template: a step of one either way, and the two limits.
    void HoldDown() { OnStartHold(-1); }
    void HoldUp() { OnStartHold(1); }
    void ToMinimum() { OnClickLimits(-1); }
    void ToMaximum() { OnClickLimits(1); }
    std::int32_t MaxValue() const { return _maxValue; }

    void Update(float deltaTime) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void TryRepeat();
    void ShowAmount(float amount);

    engine::Ref<engine::Label> _amountText;
    std::int32_t _maxValue = std::numeric_limits<std::int32_t>::max();
    bool _isSC = true;
    bool _showMaxValue = false;
    float _totalElapsed = 0;
    float _timeLeft = 0;
    bool _isHolding = false;
    std::int32_t _holdValue = 0;
    static constexpr float _coef_A = 2, _coef_B = 5, _coef_C = 0;
    static constexpr float _holdDelay = 0.1f;
};

}  // namespace Tessarn
