#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Multicast.h"
#include "game/ads/video/AdsOfferType.h"
#include "game/analytics/events/AnalyticsEventData.h"
#include "game/analytics/events/AnalyticsUtils.h"

namespace Tessarn {

class IAPItemInfo;
class RewardArray;
class RewardDataEntity;
struct AdRevenueInfo;
struct PurchasedProduct;
struct SessionEvent;

/// The game's analytics vocabulary: each fact the game reports is one call here. A call builds the
/// event's own values, appends the common properties of the player's state at that moment and
/// raises SendEvent, all within the call; nothing is queued.
class AnalyticsEvents {
public:
    explicit AnalyticsEvents(AnalyticsUtils utils) : _utils(utils) {}

    /// Every event built, in the order built. Nothing listening means nothing happens.
    engine::Multicast<const AnalyticsEventData&> SendEvent;

    void SessionStart();
    /// The stored end is the occasion, not the content: its fields are not sent.
    void SessionEnd(const SessionEvent& sender);
    /// A tutorial step was completed; `step` counts from 0 within its module.
    void Tutorial(const std::string& module, std::int32_t step);
    /// A quest's reward was claimed; the reward's kinds, sub-kinds and amounts go as three lists.
    void Quest_Claim(const std::string& questID, const RewardArray& rewardArray);
    /// `source` is "Normal_Income" for income taken as it is, "Double_Income" when a video doubled it.
    void CollectOfflineIncome(const RewardDataEntity& rewardDataEntity, const std::string& source);
    /// A rewarded video was asked for, for the offer it would pay.
    void OnRVRequested(AdsOfferType type);
    /// An ad-funded offer became offerable.
    void RVAvailable(AdsOfferType type);
    /// A watch-ads window or the VIP campaign window was shown; also an attribution impression.
    void RVImpression(AdsOfferType type);
    /// Such a window was closed with its hide button or the back key.
    void OnRVMinimized(AdsOfferType type);
    /// A rewarded video's reward was granted.
    void OnRVWatched(AdsOfferType type);
    /// The offer was skipped.
    void RVCanceled(AdsOfferType type, bool byUser);
    /// A rewarded video failed: `typePlace` is "Load" or "Display".
    void OnRVFailed(const std::string& typePlace, std::int32_t errorCode, const std::string& networkName);
    /// A completed real-money purchase; nothing is sent without a transaction id. A purchase of the
    /// ad-free manager sends "fb_mobile_spent_credits" first.
    void PurchaseSuccess(const IAPItemInfo& item, const std::string& purchaseToken, const PurchasedProduct& product);
    void PurchaseFailed(const PurchasedProduct& product);
    /// A paid ad impression: the attribution ad-revenue record, then the analytics event. Whatever
    /// fails in it is logged and stops there.
    void TrackAdRevenue(const AdRevenueInfo& adInfo);
    /// The shop was opened while it was closed.
    void ShopOpen();
    void ShopClose();
    /// The piggy bank became purchasable; `purchaseAvailableCount` is the number of the purchase now
    /// offered (purchases so far + 1).
    void PiggyBankAvailable(std::int32_t purchaseAvailableCount);
    /// The piggy bank's content was granted after its purchase, opened from `source`.
    void PiggyBankPurchased(const RewardDataEntity& rewardDataEntity, const std::string& source,
                            std::int32_t purchaseAvailableCount);

    /// "[a,b]": the items joined by "," in square brackets.
    static std::string ConvertRewardArrayToString(const std::vector<std::string>& items);

    /// The common properties, in their order: the location's progress, the three balances, the
    /// energy in use and available, the location, and the A/B group when the configuration has one.
    AnalyticsEventData GetSP() const;

private:
    /// The progress text of a rewarded-video event: for the VIP campaign the filled share of its
    /// time bank, otherwise 0; two decimals with group separators ("0.00", "1,250.00").
    std::string RewardedVideoProgress(AdsOfferType type) const;
    static std::string FormatProgress(double value);
    /// The values of the rewarded-video events: the offer and its progress.
    AnalyticsEventData RewardedVideoValues(AdsOfferType type) const;
    /// Appends the common properties to `own`, titles it and raises SendEvent.
    void Send(const std::string& title, AnalyticsEventData own = {});
    /// The record of `title` without sending it.
    AnalyticsEventData Build(const std::string& title, AnalyticsEventData own = {}) const;

    AnalyticsUtils _utils;
};

}  // namespace Tessarn
