/*
 * Keeps a label at the location's current income per game hour. A loaded location, an economy tick
 * and a change of the average economics all lead to Refresh, which asks AverageEconomicsService
 * for the rate and hands it to ShowIncome. Since ticks are frequent, ShowIncome remembers the last
 * whole number and skips the label when it is unchanged.
 */
#include "game/presentation/hud/IncomePerHourWidget.h"

#include <array>

#include "engine/core/Application.h"
#include "engine/ui/Label.h"
#include "game/economy/average/AverageEconomicsService.h"
#include "game/economy/income/PassiveIncomeEvents.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/framework/utils/StringUtils.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/world/locations/LocationEvents.h"

namespace Tessarn {

void IncomePerHourWidget::Describe(engine::ClassBuilder<IncomePerHourWidget>& c) {
    c.Field<&IncomePerHourWidget::_incomeText>("_incomeText");
}

void IncomePerHourWidget::OnEnable() {
    auto& bus = EventBuses::Current().Service;
    _subs.push_back(bus.Subscribe<EventLocationLoaded>(engine::Bind<&IncomePerHourWidget::OnLocationLoaded>(this)));
    // Every economy tick: adopted pets and upgrades change the rate between recalculations.
    _subs.push_back(bus.Subscribe<EventPassiveIncomeProduced>(engine::Bind<&IncomePerHourWidget::OnIncomeProduced>(this)));
    Get::ViewVars().AverageEconomics.AddListener(engine::Bind<&IncomePerHourWidget::OnAverageEconomics>(this), false);
    // Forgets the last number so that the Refresh below writes the label even if the income is the
    // same as before the widget was disabled.
    _shown.reset();
    Refresh();
}

void IncomePerHourWidget::OnDisable() { Unsubscribe(); }

void IncomePerHourWidget::OnDestroy() {
    Unsubscribe();
    AbstractBaseViewUI::OnDestroy();
}

void IncomePerHourWidget::Unsubscribe() {
    // Moving the tokens out first means that the second call, from OnDestroy after OnDisable, has
    // no tokens left to unsubscribe.
    const auto subs = std::move(_subs);
    _subs.clear();
    // Once the application is gone the tokens are simply dropped, without reaching for the event
    // bus or the view values.
    if (!engine::Application::Exists()) return;
    for (const auto& token : subs) EventBuses::Current().Service.Unsubscribe(token);
    Get::ViewVars().AverageEconomics.RemoveListener(engine::Bind<&IncomePerHourWidget::OnAverageEconomics>(this));
}

void IncomePerHourWidget::Refresh() {
    const auto* average = Get::Service<AverageEconomicsService>();
    // Without the service the widget shows an income of 0.
    ShowIncome(average ? average->GetOfflineIncomePerGameHour(1) : 0.0f);
}

void IncomePerHourWidget::ShowIncome(float perGameHour) {
    auto* label = _incomeText.TryGet();
    // Returns before _shown is set, so a number that never reached a label does not count as
    // shown.
    if (!label) return;
    const std::int32_t whole = Utils::SaturatingToInt32(perGameHour);
    // Compares whole numbers: 1200.4 followed by 1200.9 gives 1200 twice, and the second call
    // stops here. An empty _shown equals no number, so the first call after a reset goes on.
    if (_shown == whole) return;
    _shown = whole;
    LocalizationPair pair{.Key = TextKey(ESheet::Interface, "Hud.IncomePerHour"), .ESheet = ESheet::Interface};
    pair.SubArray = std::vector<Utils::FormatArg>{Utils::StringUtils::GetNumberWithSpaces(whole)};
    LocalizationUtils::Current().SetLocalizeText(*label, std::move(pair));
}

}  // namespace Tessarn
