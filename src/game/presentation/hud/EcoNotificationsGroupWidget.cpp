#include "game/presentation/hud/EcoNotificationsGroupWidget.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "game/economy/income/PassiveIncomeEvents.h"
#include "game/economy/wallet/CurrencyCapacityService.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/TextFormat.h"
#include "game/presentation/localization/Lang.h"
#include "game/presentation/localization/LocalizationPair.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/presentation/widgets/purchase/UIFormattingUtil.h"

namespace Tessarn {

namespace {
/// Hands a notice line back to its pool when its time is up, if both still exist.
void ReturnLine(engine::Ref<EcoNotificationsGroupWidget> group, engine::Ref<InfoLineWidget> line);
}  // namespace

void EcoNotificationsGroupWidget::Describe(engine::ClassBuilder<EcoNotificationsGroupWidget>& c) {
    c.Field<&EcoNotificationsGroupWidget::_infoLinesRoot>("_infoLinesRoot")
        .Field<&EcoNotificationsGroupWidget::_fullVaultTextColor>("_fullVaultTextColor")
        .Field<&EcoNotificationsGroupWidget::_defaultTextColor>("_defaultTextColor");
}

void EcoNotificationsGroupWidget::OnEnable() {
    if (!_pool) _pool = std::make_unique<ViewPool<InfoLineWidget>>(_infoLinesRoot, TemplatePath::UI_IncomeInfoWidget);
    _pool->ReleaseAll();
    _subs.push_back(EventBuses::Current().Service.Subscribe<EventPassiveIncomeProduced>(
        engine::Bind<&EcoNotificationsGroupWidget::OnIncomeProduced>(this)));
}

void EcoNotificationsGroupWidget::OnDisable() {
    Unsubscribe();
    RoutineHelper::Stop(_incomeProducedRoutine);
    _incomeProducedRoutine = {};
}

void EcoNotificationsGroupWidget::OnDestroy() {
    Unsubscribe();
    AbstractBaseViewUI::OnDestroy();
}

void EcoNotificationsGroupWidget::Unsubscribe() {
    const auto subs = std::move(_subs);
    _subs.clear();
    if (!engine::Application::Exists()) return;
    for (const auto& token : subs) EventBuses::Current().Service.Unsubscribe(token);
}

namespace {
/// Whether the coins stand at the vault's cap; without a wallet to ask, an empty tick is taken as a full vault.
bool IsVaultFull() {
    const auto* wallet = Get::Service<CurrencySystem>();
    const auto* capacity = Get::Service<CurrencyCapacityService>();
    if (!wallet || !capacity) return true;
    return wallet->GetCurrency(CurrencyType::Soft) >= static_cast<float>(capacity->CurrencyTotalCapacity());
}
}  // namespace

void EcoNotificationsGroupWidget::OnIncomeProduced(const EventPassiveIncomeProduced& income) {
    // A tick that paid nothing below the cap (the earnings multiplier is not yet known in the first
    // second of a run) is no news; only a full vault is.
    if (income.Income <= kVaultFullIncome && !IsVaultFull()) return;
    InfoLineWidget* line = _pool ? _pool->GetView(true) : nullptr;
    if (!line) return;
    if (income.Income > kVaultFullIncome) {
        line->SetText(Utils::TextFormat::Format(Lang::Get(TextKey(ESheet::Interface, "IngameHud.Donation"), ESheet::Interface),
                                                UIFormattingUtil::FormatStatValue(std::fabs(income.Income))));
        line->SetTextColor(_defaultTextColor);
    } else {
        line->SetText(Lang::Get(TextKey(ESheet::Interface, "IngameHud.VaultFull"), ESheet::Interface));
        line->SetTextColor(_fullVaultTextColor);
    }
    engine::Ref<EcoNotificationsGroupWidget> self(this);
    engine::Ref<InfoLineWidget> shown(line);
    _incomeProducedRoutine = RoutineHelper::After(
        kLineSeconds, engine::Delegate<void()>::Bound(self, [self, shown] { ReturnLine(self, shown); }));
}

namespace {
void ReturnLine(engine::Ref<EcoNotificationsGroupWidget> group, engine::Ref<InfoLineWidget> line) {
    if (!group || !line) return;
    group->ReleaseLine(*line);
}
}  // namespace

}  // namespace Tessarn
