#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/economy/CurrencyType.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace engine {
class Button;
class Label;
class ParticleEmitter;
}  // namespace engine

namespace Tessarn {

class CurrencySystem;
class HintClickElement;
struct EventCurrencyChanged;
struct EventLocationLoaded;

/// One counter of the HUD's currency panel: counts up when its balance grows, jumps when it
/// falls, and asks for a way to get more of its currency when tapped.
class CurrencyWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(CurrencyWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<CurrencyWidget>& c);
    static constexpr float kCountUpSeconds = 0.7f;

    /// Ends a running count-up at its end, then shows `value`.
    void SetValue(float value);
    void AnimateValue(float fromValue, float toValue, float duration);
    CurrencyType Currency() const { return _currencyType; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnCurrencyChanged(const EventCurrencyChanged& change);
    void OnLocationLoaded(const EventLocationLoaded& loaded);
    void OnClick();
    void OnCountStep();
    void OnCountEnd();
    void StopCountUp();
    void Show(long long whole);
    float Balance() const;
    void Unsubscribe();

    CurrencyType _currencyType = CurrencyType::Soft;
    engine::Ref<engine::Label> _amountText;
    engine::Ref<engine::ParticleEmitter> _vfx;
    engine::Ref<engine::Button> _clickButton;
    engine::Ref<HintClickElement> _hintClickElement;
    engine::Ref<CurrencySystem> _currencySystem;
    engine::Tween _animationTween;
    float _tweened = 0;
    long long _shown = 0;
    std::vector<SubscriptionToken> _subs;
};

}  // namespace Tessarn
