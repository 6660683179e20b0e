/*
 * Defines how the device's statistics are read and written, and how a fresh set starts. Describe
 * ties each member to its saved name, while the map keyed by dates has its own Serialize, because
 * its keys need checking on the way in. That function serves both directions: the archive's mode
 * picks the branch, and both branches end in the same EndMap.
 */
#include "game/progress/GeneralStatistic.h"

namespace Tessarn {

void Serialize(engine::Archive& a, DateIntMap& map) {
    using engine::Serialize;
    if (a.IsReading()) {
        auto keys = a.BeginMap({});
        // What the map held before is replaced, not merged with the entries read.
        map.clear();
        for (const auto& key : keys) {
            auto date = ParseSavedDate(key);
            if (!date) {
                engine::Log::Warning("[Save] {}: {}: key \"{}\" is not a date, entry skipped", detail::CurrentReadName(),
                                     a.Where(), key);
                // A bad key costs only its own entry. The skip comes before BeginEntry, so no
                // entry is left open.
                continue;
            }
            a.BeginEntry(key);
            std::int32_t value = 0;
            Serialize(a, value);
            // Keys are stored in one ISO form, so two spellings of the same date fall together and
            // the later one read wins.
            map.insert_or_assign(date->ToIso(), value);
            a.EndEntry();
        }
    } else {
        // The archive is given the full key list before any entry, in the map's own insertion
        // order, and the loop below follows the same order.
        std::vector<std::string> keys;
        for (const auto& [k, v] : map) keys.push_back(k);
        a.BeginMap(keys);
        for (auto it = map.begin(); it != map.end(); ++it) {
            a.BeginEntry(it->first);
            // The ordered map's iterator exposes its pair as read-only; value() gives the
            // changeable reference that Serialize takes.
            Serialize(a, it.value());
            a.EndEntry();
        }
    }
    a.EndMap();
}

// Members not set here keep the defaults from their declarations. Each call asks for another
// device id, so calling it again for the same device would change its identity.
GeneralStatistic GeneralStatistic::New(DateTime now) {
    GeneralStatistic statistic;
    statistic.SessionStartTime = now;
    statistic.LastMoneyCollectTime = now;
    statistic.IsUseCloudSave = true;
    statistic.DeviceID = NewGuid();
    return statistic;
}

void GeneralStatistic::Describe(engine::ClassBuilder<GeneralStatistic>& c) {
    using G = GeneralStatistic;
    // The texts are the names in the saved data: a member can be renamed freely, but changing its
    // text cuts it off from values already saved. The two need not match, as the last entry shows.
    c.Field<&G::SessionEvent>("SessionEvent")
        .Field<&G::SessionCount>("SessionCount")
        .Field<&G::TotalPlayedTime>("TotalPlayedTime")
        .Field<&G::SessionStartTime>("SessionStartTime")
        .Field<&G::LastMoneyCollectTime>("LastMoneyCollectTime")
        .Field<&G::QuestIDs>("QuestIDs")
        .Field<&G::AppRatingTriggerUses>("AppRatingTriggerUses")
        .Field<&G::AppRatingUsingCount>("AppRatingUsingCount")
        .Field<&G::AppRatingUsed>("AppRatingUsed")
        .Field<&G::ActionTimeData>("ActionTimeData")
        .Field<&G::AvailableData>("AvailableData")
        .Field<&G::UINotificationViewed>("UINotificationViewed")
        .Field<&G::IapPurchaseData>("IapPurchaseData")
        .Field<&G::BundleExpiredData>("BundleExpiredData")
        .Field<&G::SfxMute>("SfxMute")
        .Field<&G::UiMute>("UiMute")
        .Field<&G::MusicMute>("MusicMute")
        .Field<&G::IsUseCloudSave>("IsUseCloudSave")
        .Field<&G::DeviceID>("DeviceID")
        .Field<&G::GameConfigs>("GameConfigs")
        .Field<&G::EggOpenCount>("EggOpenCount")
        .Field<&G::EggTotalOpenPerDay>("EggTotalOpenPerDay")
        .Field<&G::ChestPurchaseData>("ChestPurchaseData")
        .Field<&G::EnvironmentTicks>("EnvironmentTicks")
        .Field<&G::CurrentUnixTime>("CurrentUnixTime")
        .Field<&G::CurrentNetworkTime>("CurrentNetworkTime")
        .Field<&G::EventsPurchases>("EventsPurchases")
        .Field<&G::RewardedVideoCounter>("RewardedVideoCounter")
        .Field<&G::QuestAdditionalCountData>("QuestAdditionalCountData")
        .Field<&G::IsGamePopupIDFARequestSuccess>("IsGamePopupIDFARequestSuccess")
        .Field<&G::IsAdvertiseTrackingEnabled>("IsAdvertiseTrackingEnabled")
        .Field<&G::IDFA>("IDFA")
        .Field<&G::SpendCounter>("SpendCounter")
        .Field<&G::ConversionEvent>("ConversionEvent")
        .Field<&G::LastBuyID>("LastBuyID")
        .Field<&G::LastCloudSyncUnixTime>("LastCloudUnixTime");
}

}  // namespace Tessarn
