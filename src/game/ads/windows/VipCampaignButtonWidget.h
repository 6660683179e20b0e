#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Tessarn {

/// The HUD's VIP campaign button: the time left in the bank and the income bonus while it runs,
/// a plain invitation while it is empty.
class VipCampaignButtonWidget : public engine::Component {
    ENGINE_CLASS(VipCampaignButtonWidget, engine::Component)
public:
    static void Describe(engine::ClassBuilder<VipCampaignButtonWidget>& c);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLeftSeconds(std::int32_t seconds);
    void OnBonus(float multiplier);

    engine::Ref<engine::GameObject> _contentWithTimer;
    engine::Ref<engine::GameObject> _contentWithoutTimer;
    engine::Ref<engine::Label> _timerText;
    engine::Ref<engine::Label> _bonusText;
};

}  // namespace Tessarn
