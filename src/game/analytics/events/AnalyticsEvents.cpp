/*
 * Turns moments of the game into named analytics events and passes them to the listeners of
 * SendEvent. A method fills in the values of its own event and usually calls Send; Build then
 * appends the common state from GetSP, such as balances, energy and location, and sets the title.
 * PurchaseSuccess calls Build and SendEvent itself, because it may send nothing or an extra event
 * first. Ad impressions and ad revenue also go straight to the attribution service when there is
 * one.
 */
#include "game/analytics/events/AnalyticsEvents.h"

#include <optional>

#include "engine/core/Enum.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "game/economy/files/EconomyConstants.h"
#include "game/economy/files/EconomyUtils.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/analytics/outlets/AdjustEventService.h"
#include "game/economy/rewards/RewardArray.h"
#include "game/economy/rewards/RewardDataEntity.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/shop/catalogue/IAPItemInfo.h"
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
    // A missing economy gives no cap silently, while a bad constant is logged below, on every call
    // that meets it.
    if (!economy) return std::nullopt;
    const auto text = economy->GetGameConstantValue(GlobalConstant::VipCampaignMaxBoostTimeMinutes);
    const auto minutes = text ? Utils::NumberParse::Int32(*text) : std::nullopt;
    // Zero and negative caps are refused because RewardedVideoProgress divides by this number.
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

void AnalyticsEvents::Tutorial(const std::string& module, std::int32_t step) {
    AnalyticsEventData own;
    own.Set("Module", module);
    own.Set("Step", step);
    Send("Tutorial", std::move(own));
}

// Joins without quoting or escaping: "A" and "B" give "[A,B]", and no items give "[]". An item
// that holds a comma cannot be told from two items.
std::string AnalyticsEvents::ConvertRewardArrayToString(const std::vector<std::string>& items) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? "," : "") + items[i];
    return text + "]";
}

void AnalyticsEvents::Quest_Claim(const std::string& questID, const RewardArray& rewardArray) {
    // Three parallel lists: position i in each describes the same reward. A null entry is skipped
    // before any of them grows, which keeps them aligned.
    std::vector<std::string> types, subTypes, amounts;
    for (const auto& entry : rewardArray.GetArray()) {
        if (!entry) continue;
        types.push_back(engine::EnumName(entry->RewardType()));
        subTypes.push_back(entry->GetRewardSubType());
        amounts.push_back(std::to_string(entry->Amount()));
    }
    AnalyticsEventData own;
    own.Set("ID", questID);
    own.Set("Type", ConvertRewardArrayToString(types));
    own.Set("SubType", ConvertRewardArrayToString(subTypes));
    own.Set("Amount", ConvertRewardArrayToString(amounts));
    Send("QuestClaim", std::move(own));
}

void AnalyticsEvents::CollectOfflineIncome(const RewardDataEntity& rewardDataEntity, const std::string& source) {
    AnalyticsEventData own;
    own.Set("Type", engine::EnumName(rewardDataEntity.RewardType()));
    own.Set("SubType", rewardDataEntity.GetRewardSubType());
    // The amount stays a number here, while Quest_Claim sends its amounts as one text.
    own.Set("Amount", rewardDataEntity.Amount());
    own.Set("Source", source);
    Send("CollectOfflineIncome", std::move(own));
}

void AnalyticsEvents::OnRVRequested(AdsOfferType type) { Send("RVRequested", RewardedVideoValues(type)); }

void AnalyticsEvents::RVAvailable(AdsOfferType type) { Send("RV_Available", RewardedVideoValues(type)); }

void AnalyticsEvents::RVImpression(AdsOfferType type) {
    Send("RVImpression", RewardedVideoValues(type));
    // Of the rewarded-video events, this is the one that is also counted by the attribution
    // service, after the analytics event has gone out.
    if (auto* attribution = Get::Service<AdjustEventService>()) attribution->OnRWFired();
}

void AnalyticsEvents::OnRVMinimized(AdsOfferType type) { Send("RVMinimized", RewardedVideoValues(type)); }

void AnalyticsEvents::OnRVWatched(AdsOfferType type) { Send("RVWatched", RewardedVideoValues(type)); }

void AnalyticsEvents::RVCanceled(AdsOfferType type, bool byUser) {
    AnalyticsEventData own = RewardedVideoValues(type);
    // Every skip is the player's; the flag is carried for the caller's sake only.
    (void)byUser;
    own.Set("Source", "ByUser");
    Send("RVCanceled", std::move(own));
}

void AnalyticsEvents::OnRVFailed(const std::string& typePlace, std::int32_t errorCode, const std::string& networkName) {
    AnalyticsEventData own;
    own.Set("ID", typePlace);
    // The error code is sent as text. There is no progress value, since this event gets a
    // placement name and not an AdsOfferType.
    own.Set("Result", std::to_string(errorCode));
    own.Set("Type", networkName);
    Send("RV_Failed", std::move(own));
}

void AnalyticsEvents::PurchaseSuccess(const IAPItemInfo& item, const std::string& purchaseToken,
                                      const PurchasedProduct& product) {
    // Stays 0 when there is no statistics service or the product has no entry in the purchase
    // counts.
    std::int32_t count = 0;
    if (_utils.GameStatisticService) {
        const auto& counts = _utils.GameStatisticService->GeneralStatistic().IapPurchaseData;
        if (auto found = counts.find(item.StoreId()); found != counts.end()) count = found->second;
    }
    AnalyticsEventData own;
    own.Set("ID", item.StoreId());
    own.Set("PurchaseToken", purchaseToken);
    // The cast selects the float alternative of AnalyticsValue, which is kept apart from double.
    own.Set("Amount", static_cast<float>(product.Price));
    own.Set("Count", count);
    own.Set("Type", product.IsoCurrencyCode);
    AnalyticsEventData record = Build("PurchaseSuccess", std::move(own));
    // Without a transaction id neither event is sent, although the record has already been built.
    if (product.TransactionId.empty()) return;

    // One ad-free manager among the rewards is enough here, so a bundle counts too.
    // IDFACallService is stricter and sets BuyAdsOff only when it is the sole reward.
    bool holdsAdsOff = false;
    for (const auto& entry : item.RewardArray().GetArray())
        if (const auto* manager = dynamic_cast<const ManagerRewardEntity*>(entry.Get()))
            holdsAdsOff = holdsAdsOff || manager->Offer == ManagerOfferType::AdsOff;
    if (holdsAdsOff) {
        // This event skips Build, so it carries a title and no values, not even the common ones.
        // It goes out before PurchaseSuccess.
        AnalyticsEventData spent;
        spent.Title = "fb_mobile_spent_credits";
        SendEvent.Invoke(spent);
    }
    SendEvent.Invoke(record);
}

void AnalyticsEvents::PurchaseFailed(const PurchasedProduct& product) {
    AnalyticsEventData own;
    own.Set("ID", product.StoreId);
    // The transaction id fills the token field here, while PurchaseSuccess takes a separate token.
    // An empty id does not stop this event.
    own.Set("PurchaseToken", product.TransactionId);
    own.Set("Type", product.IsoCurrencyCode);
    own.Set("Amount", static_cast<float>(product.Price));
    Send("PurchaseFailed", std::move(own));
}

void AnalyticsEvents::TrackAdRevenue(const AdRevenueInfo& adInfo) {
    // Both reports share one guarded call with attribution first, so an exception thrown there
    // skips the analytics event.
    engine::Guarded("Analytics", "reporting ad revenue failed", [&] {
        if (auto* attribution = Get::Service<AdjustEventService>()) attribution->TrackAdRevenue(adInfo);
        AnalyticsEventData own;
        own.Set("ID", adInfo.AdUnitIdentifier);
        own.Set("SubID", adInfo.NetworkPlacement);
        own.Set("Source", adInfo.NetworkName);
        own.Set("Type", std::string("USD"));
        own.Set("Amount", adInfo.Revenue);
        Send("TrackAdRevenue", std::move(own));
    });
}

void AnalyticsEvents::ShopOpen() { Send("Shop_Open"); }

void AnalyticsEvents::ShopClose() { Send("Shop_Close"); }

void AnalyticsEvents::PiggyBankAvailable(std::int32_t purchaseAvailableCount) {
    AnalyticsEventData own;
    // The count is sent as text in both piggy bank events, unlike the integer Count of
    // PurchaseSuccess.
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

// Collects the state that Build adds to an event. It is read at the moment of the call, so two
// events in a row can carry different balances. A missing service does not stop an event: balances
// fall back to 0, the location to the start location, and the test group is left out.
AnalyticsEventData AnalyticsEvents::GetSP() const {
    auto& view = Get::ViewVars();
    auto balance = [this](CurrencyType type) {
        return _utils.CurrencySystem ? _utils.CurrencySystem->GetCurrency(type) : 0.0f;
    };

    std::string locationId;
    if (_utils.ProgressSurfing)
        if (const auto progress = _utils.ProgressSurfing->Progress())
            locationId = progress->ActiveLocation.value_or("");
    // Reached with an empty id when there is no progress service, no progress, or no active
    // location; an active location stored as empty text is treated the same way.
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
        // The name is added only when the configs hold it, so listeners must not expect it in each
        // event.
        if (auto group = configs.find(kABTestGroup); group != configs.end()) common.Set(kABTestGroup, group->second);
    }
    return common;
}

std::string AnalyticsEvents::RewardedVideoProgress(AdsOfferType type) const {
    // Offers other than the VIP campaign have no bar and report 0, the same text as a campaign
    // without a usable cap.
    if (type != AdsOfferType::VipCampaign) return FormatProgress(0);
    const auto maxMinutes = VipCampaignMaxMinutes();
    if (!maxMinutes) return FormatProgress(0);
    // The share of the time bank that is filled, so the bar of the campaign reads the same here.
    const double leftSeconds = Get::ViewVars().VipCamplaignLeftSeconds.Value();
    // The cap is in minutes and the time left in seconds, hence the 60. A cap of 120 minutes is
    // 7200 seconds, so 1800 seconds left gives 0.25: a share, not a percentage. Converting the cap
    // to double first keeps the product out of 32-bit arithmetic.
    return FormatProgress(leftSeconds / (static_cast<double>(*maxMinutes) * 60.0));
}

std::string AnalyticsEvents::FormatProgress(double value) { return Utils::NumberText::Grouped(value, 2, ","); }

// Shared by the rewarded-video events that know their offer type; RVCanceled adds its Source to
// the result.
AnalyticsEventData AnalyticsEvents::RewardedVideoValues(AdsOfferType type) const {
    AnalyticsEventData own;
    own.Set("ID", engine::EnumName(type));
    own.Set("ProgressBar", RewardedVideoProgress(type));
    return own;
}

AnalyticsEventData AnalyticsEvents::Build(const std::string& title, AnalyticsEventData own) const {
    // The common values follow the event's own, so "Tutorial" lists Module and Step before
    // LocationProgress. On a shared name the common value would replace the event's own, so new
    // events should avoid the names used in GetSP. The temporary from GetSP lives until the loop
    // ends, which makes moving its values out valid.
    for (auto& [name, value] : GetSP().Data) own.Set(name, std::move(value));
    own.Title = title;
    return own;
}

void AnalyticsEvents::Send(const std::string& title, AnalyticsEventData own) {
    // Build finishes before the listeners are called, so they receive a complete event.
    SendEvent.Invoke(Build(title, std::move(own)));
}

}  // namespace Tessarn
