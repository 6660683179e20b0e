#include "game/analytics/events/AnalyticsEvents.h"

#include <optional>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "game/economy/files/EconomyConstants.h"
#include "game/economy/files/EconomyUtils.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/economy/rewards/RewardDataEntity.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/NumberParse.h"
#include "game/framework/utils/NumberText.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressSurfingService.h"

namespace Tessarn {

namespace {
constexpr const char* kABTestGroup = "ABTestGroup";

/// The cap of the VIP campaign's time bank in minutes; none when the economy lacks a usable one.
std::optional<std::int32_t> VipCampaignMaxMinutes() {
    const auto economy = Get::GlobalEconomy();
    if (!economy) return std::nullopt;
    const auto text = economy->GetGameConstantValue(GlobalConstant::VipCampaignMaxBoostTimeMinutes);
    const auto minutes = text ? Utils::NumberParse::Int32(*text) : std::nullopt;
    if (!minutes || *minutes <= 0) {
        engine::Log::Warning("[Analytics] GlobalEconomy constant {} \"{}\" is not a positive whole number; VIP campaign progress "
                             "reported as 0",
                             GlobalConstant::VipCampaignMaxBoostTimeMinutes, text.value_or(""));
        return std::nullopt;
    }
    return minutes;
}
}  // namespace

void AnalyticsEvents::SessionStart() { Send("Session_Start"); }

void AnalyticsEvents::SessionEnd(const SessionEvent&) { Send("Session_End"); }

void AnalyticsEvents::CollectOfflineIncome(const RewardDataEntity& rewardDataEntity, const std::string& source) {
    AnalyticsEventData own;
    own.Set("Type", engine::EnumName(rewardDataEntity.RewardType()));
    own.Set("SubType", rewardDataEntity.GetRewardSubType());
    own.Set("Amount", rewardDataEntity.Amount());
    own.Set("Source", source);
    Send("CollectOfflineIncome", std::move(own));
}

void AnalyticsEvents::OnRVRequested(AdsOfferType type) { Send("RVRequested", RewardedVideoValues(type)); }

void AnalyticsEvents::ShopOpen() { Send("Shop_Open"); }

void AnalyticsEvents::ShopClose() { Send("Shop_Close"); }

void AnalyticsEvents::PiggyBankAvailable(std::int32_t purchaseAvailableCount) {
    AnalyticsEventData own;
    own.Set("Count", std::to_string(purchaseAvailableCount));
    Send("PiggyAvailable", std::move(own));
}

void AnalyticsEvents::PiggyBankPurchased(const RewardDataEntity& rewardDataEntity, const std::string& source,
                                         std::int32_t purchaseAvailableCount) {
    AnalyticsEventData own;
    own.Set("Source", source);
    own.Set("Type", engine::EnumName(rewardDataEntity.RewardType()));
    own.Set("SubType", rewardDataEntity.GetRewardSubType());
    own.Set("Amount", rewardDataEntity.Amount());
    own.Set("Count", std::to_string(purchaseAvailableCount));
    Send("PiggyPurchased", std::move(own));
}

AnalyticsEventData AnalyticsEvents::GetSP() const {
    auto& view = Get::ViewVars();
    auto balance = [this](CurrencyType type) {
        return _utils.CurrencySystem ? _utils.CurrencySystem->GetCurrency(type) : 0.0f;
    };

    std::string locationId;
    if (_utils.ProgressSurfing)
        if (const auto progress = _utils.ProgressSurfing->Progress())
            locationId = progress->ActiveLocation.value_or("");
    if (locationId.empty()) locationId = EconomyUtils::StartLocationId();

    AnalyticsEventData common;
    common.Set("LocationProgress", view.CurrentLocationProgress.Value());
    common.Set("HardCurrency", balance(CurrencyType::Hard));
    common.Set("SoftCurrency", balance(CurrencyType::Soft));
    common.Set("VoluntCurrency", balance(CurrencyType::Volunteer));
    common.Set("Energy", view.TotalEnergyConsumption.Value());
    common.Set("MaxEnergyAmount", view.TotalEnergy.Value());
    common.Set("LocationID", locationId);
    if (_utils.GameStatisticService) {
        const auto& configs = _utils.GameStatisticService->GeneralStatistic().GameConfigs;
        if (auto group = configs.find(kABTestGroup); group != configs.end()) common.Set(kABTestGroup, group->second);
    }
    return common;
}

std::string AnalyticsEvents::RewardedVideoProgress(AdsOfferType type) const {
    if (type != AdsOfferType::VipCampaign) return FormatProgress(0);
    const auto maxMinutes = VipCampaignMaxMinutes();
    if (!maxMinutes) return FormatProgress(0);
    // The share of the time bank that is filled, so the bar of the campaign reads the same here.
    const double leftSeconds = Get::ViewVars().VipCamplaignLeftSeconds.Value();
    return FormatProgress(leftSeconds / (static_cast<double>(*maxMinutes) * 60.0));
}

std::string AnalyticsEvents::FormatProgress(double value) { return Utils::NumberText::Grouped(value, 2, ","); }

AnalyticsEventData AnalyticsEvents::RewardedVideoValues(AdsOfferType type) const {
    AnalyticsEventData own;
    own.Set("ID", engine::EnumName(type));
    own.Set("ProgressBar", RewardedVideoProgress(type));
    return own;
}

void AnalyticsEvents::Send(const std::string& title, AnalyticsEventData own) {
    for (auto& [name, value] : GetSP().Data) own.Set(name, std::move(value));
    own.Title = title;
    SendEvent.Invoke(own);
}

}  // namespace Tessarn
