#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/events/EventBuses.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace engine {
class Label;
}

namespace Tessarn {

struct EventLocationLoaded;
struct EventPassiveIncomeProduced;
struct ViewAverageEconomics;

/// The location's passive income per game hour beside the coin counter ("+1 200/h"): the rate at
/// which the coins rise while the vault has room, and what an hour away pays.
class IncomePerHourWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(IncomePerHourWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<IncomePerHourWidget>& c);

    /// Reads the income again and shows it.
    void Refresh();
    /// Shows an income per game hour, cut to a whole number; the label is rewritten only when
    /// that number changed.
    void ShowIncome(float perGameHour);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnLocationLoaded(const EventLocationLoaded&) { Refresh(); }
    void OnIncomeProduced(const EventPassiveIncomeProduced&) { Refresh(); }
    void OnAverageEconomics(const engine::Shared<ViewAverageEconomics>&) { Refresh(); }
    void Unsubscribe();

    engine::Ref<engine::Label> _incomeText;
    std::optional<std::int32_t> _shown;
    std::vector<SubscriptionToken> _subs;
};

}  // namespace Tessarn
