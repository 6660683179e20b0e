#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/economy/CurrencyType.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace Tessarn {

class InfoLineWidget;
class RewardDataEntity;

/// Shows a currency reward in the line of its currency (coins, gems or volunteer points).
class CurrencyRewardDisplayWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(CurrencyRewardDisplayWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<CurrencyRewardDisplayWidget>& c);

    /// A currency reward is shown; any other reward, or none, leaves the widget as it is.
    void Set(const RewardDataEntity* reward);
    /// Shows only the line of `type` with `amount`; a currency without a line shows none.
    void Set(CurrencyType type, std::int32_t amount);

private:
    engine::Ref<InfoLineWidget> _softCurrencyWidget;
    engine::Ref<InfoLineWidget> _hardCurrencyWidget;
    engine::Ref<InfoLineWidget> _volunteerCurrencyWidget;  // optional
};

}  // namespace Tessarn
