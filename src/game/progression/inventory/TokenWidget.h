/*
 * Declares a widget whose label is driven by two routes, a direct value and a tweened count, which
 * share the last written number. The subscription lasts from OnEnable to OnDisable, and the token
 * system is looked up again while it is missing.
 */
#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/economy/rewards/RewardTypes.h"
#include "game/framework/events/SubscriptionToken.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Tessarn {

class TokenSystem;
struct EventTokenChanged;

/// One token counter on screen. A gain counts up through the whole numbers; a spend shows at once.
class TokenWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(TokenWidget, AbstractBaseViewUI)
public:
    static constexpr float kCountUpSeconds = 0.7f;
    static void Describe(engine::ClassBuilder<TokenWidget>& c);

    TokenType Token() const { return _tokenType; }
    void SetToken(TokenType type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnTokenChanged(const EventTokenChanged& e);
    void ShowValue(float value);
    void Write(std::int32_t value);
    void CountUp(float from, float to);
    void ShowCurrent();

    TokenType _tokenType = TokenType::Eagle;
    engine::Ref<engine::Label> _amountText;
    engine::Ref<engine::GameObject> _particle;
    TokenSystem* _tokenSystem = nullptr;
    engine::Tween _countUp;
    // The tween's running value, kept as a fraction and turned into a whole number when written.
    float _counted = 0;
    // No counter goes below 0, so -1 makes the first write set the label, even for 0.
    std::int32_t _written = -1;
    SubscriptionToken _subscription;
};

}  // namespace Tessarn
