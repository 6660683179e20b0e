/*
 * Shows a daily coin balance as a coloured, signed figure inside a localized label. Awake turns
 * the two colours into hex strings, and OnEnable and OnDisable attach and detach the listener on
 * the shared AverageEconomics value. Each value it receives goes through BalanceText, whose result
 * fills the argument of the "Hud.DailyBalance" text.
 */
#include "game/presentation/hud/DailyBalanceWidget.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/ui/Label.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/framework/utils/StringUtils.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/views/ViewCommonVars.h"

namespace Tessarn {

namespace {
/// "#RRGGBB" of a colour, its alpha left out.
std::string OpaqueHex(engine::Color color) {
    color.A = 1;
    return color.ToHex();
}
}  // namespace

void DailyBalanceWidget::Describe(engine::ClassBuilder<DailyBalanceWidget>& c) {
    c.Field<&DailyBalanceWidget::_coinsText>("_coinsText")
        .Field<&DailyBalanceWidget::_positiveColor>("_positiveColor")
        .Field<&DailyBalanceWidget::_negativeColor>("_negativeColor");
}

void DailyBalanceWidget::Awake() {
    // BalanceText reads only these cached strings, so a colour changed after Awake has no effect
    // on the figure.
    _positiveColorString = OpaqueHex(_positiveColor);
    _negativeColorString = OpaqueHex(_negativeColor);
}

void DailyBalanceWidget::OnEnable() {
    Get::ViewVars().AverageEconomics.AddListener(engine::Bind<&DailyBalanceWidget::OnAverageEconomics>(this), true);
}

void DailyBalanceWidget::OnDisable() {
    // At shutdown the application may already be gone, so the shared view values are not touched
    // then.
    if (!engine::Application::Exists()) return;
    Get::ViewVars().AverageEconomics.RemoveListener(engine::Bind<&DailyBalanceWidget::OnAverageEconomics>(this));
}

std::string DailyBalanceWidget::BalanceText(float dailyBalance) const {
    // The sign is written by hand below: -1234.7 becomes -1234 here and 1234 after fabs. Widening
    // to double first keeps the absolute value of the lowest int32 representable.
    const std::int32_t whole = Utils::SaturatingToInt32(dailyBalance);
    // Digit groups as on the counters; a balance between -1 and 0 reads 0 but keeps the colour of a loss.
    const std::string grouped = Utils::StringUtils::GetNumberWithSpaces(std::fabs(static_cast<double>(whole)));
    // Tests the uncut balance, so 0 and 0.4 both give "+0", while -0.4 gives a plain "0" in the
    // negative colour.
    if (dailyBalance >= 0) return "<color=" + _positiveColorString + ">+" + grouped + "</color>";
    return "<color=" + _negativeColorString + ">" + (whole < 0 ? "-" : "") + grouped + "</color>";
}

void DailyBalanceWidget::OnAverageEconomics(const engine::Shared<ViewAverageEconomics>& economics) {
    if (!economics) return;
    auto* label = _coinsText.TryGet();
    if (!label) return;
    LocalizationPair pair{.Key = TextKey(ESheet::Interface, "Hud.DailyBalance"), .ESheet = ESheet::Interface};
    pair.SubArray = std::vector<Utils::FormatArg>{BalanceText(economics->DailyBalance)};
    LocalizationUtils::Current().SetLocalizeText(*label, std::move(pair));
}

}  // namespace Tessarn
