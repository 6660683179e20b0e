#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace engine {
class Label;
}

namespace Tessarn {

struct ViewAverageEconomics;

/// The location's coins per game day under its name: "+n" in the positive colour, "-n" in the
/// negative one.
class DailyBalanceWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(DailyBalanceWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<DailyBalanceWidget>& c);

    /// The coloured figure that goes into the label's text.
    std::string BalanceText(float dailyBalance) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAverageEconomics(const engine::Shared<ViewAverageEconomics>& economics);

    engine::Ref<engine::Label> _coinsText;
    engine::Color _positiveColor{0.18f, 0.63f, 0.32f, 1};
    engine::Color _negativeColor{0.95f, 0.33f, 0.36f, 1};
    std::string _positiveColorString;
    std::string _negativeColorString;
};

}  // namespace Tessarn
