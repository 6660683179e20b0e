/*
 * Shows one currency amount by switching on a single line out of three and hiding the others. The
 * overload that takes a reward unpacks its type and amount and passes them to the overload that
 * does the display work.
 */
#include "game/economy/widgets/CurrencyRewardDisplayWidget.h"

#include "engine/scene/GameObject.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/framework/utils/StringUtils.h"
#include "game/presentation/hud/InfoLineWidget.h"

namespace Tessarn {

void CurrencyRewardDisplayWidget::Describe(engine::ClassBuilder<CurrencyRewardDisplayWidget>& c) {
    c.Field<&CurrencyRewardDisplayWidget::_softCurrencyWidget>("_softCurrencyWidget")
        .Field<&CurrencyRewardDisplayWidget::_hardCurrencyWidget>("_hardCurrencyWidget")
        .Field<&CurrencyRewardDisplayWidget::_volunteerCurrencyWidget>("_volunteerCurrencyWidget");
}

void CurrencyRewardDisplayWidget::Set(const RewardDataEntity* reward) {
    // The cast gives null both for a null reward and for a reward of another kind, so one check
    // covers the two cases.
    const auto* currency = dynamic_cast<const CurrencyRewardEntity*>(reward);
    if (currency) Set(currency->Type, currency->Amount());
}

void CurrencyRewardDisplayWidget::Set(CurrencyType type, std::int32_t amount) {
    // The order of this array is what the indices in the switch below rely on. A line that isn't
    // set on the template is null here and is skipped.
    InfoLineWidget* lines[] = {_softCurrencyWidget.TryGet(), _hardCurrencyWidget.TryGet(), _volunteerCurrencyWidget.TryGet()};
    // All lines are hidden first, so a widget that is used again for another currency doesn't keep
    // its earlier line on screen.
    for (auto* line : lines)
        if (line) line->Owner().SetActive(false);
    InfoLineWidget* shown = nullptr;
    switch (type) {
        case CurrencyType::Soft: shown = lines[0]; break;
        case CurrencyType::Hard: shown = lines[1]; break;
        case CurrencyType::Volunteer: shown = lines[2]; break;
        default: break;
    }
    // Reached with null for a currency without a line and for a line that isn't set; the widget
    // then stays with every line hidden.
    if (!shown) return;
    shown->Owner().SetActive(true);
    shown->SetText(Utils::StringUtils::GetNumberWithSpaces(static_cast<double>(amount)));
}

}  // namespace Tessarn
