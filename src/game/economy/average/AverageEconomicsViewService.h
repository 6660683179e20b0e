#pragma once
#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class AverageEconomicsService;
class EconomyObjectFigures;

/// Turns the average economics into the per-day figures the interface shows
/// (`ViewCommonVars.AverageEconomics`): income of rooms, services (also per service type) and
/// parking, the salaries and the daily balance.
class AverageEconomicsViewService : public Service {
public:
    void Init() override;
    /// Follows the figures of `average` (Init follows the locator's service).
    void Listen(AverageEconomicsService& average);

private:
    void OnRecalculateStart();
    void OnRecalculateEnd();
    void OnIncomeChanged(const engine::Shared<EconomyObjectFigures>& income);
    void OnSpendingChanged(const engine::Shared<EconomyObjectFigures>& spending);

    engine::Ref<AverageEconomicsService> _averageEconomics;
};

}  // namespace Tessarn
