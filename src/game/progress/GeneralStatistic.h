#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/SaveValues.h"

namespace Tessarn {

/// The pending session-end record of the analytics session.
struct SessionEvent {
    DateTime EventTime;
    double SessionDuration = 0;
    std::int32_t SessionEarnings = 0;
    static void Describe(engine::ClassBuilder<SessionEvent>& c) {
        c.Field<&SessionEvent::EventTime>("EventTime")
            .Field<&SessionEvent::SessionDuration>("SessionDuration")
            .Field<&SessionEvent::SessionEarnings>("SessionEarnings");
    }
};

/// Dictionary keyed by a date, written with ISO-8601 keys.
struct DateIntMap : tsl::ordered_map<std::string, std::int32_t> {};
void Serialize(engine::Archive& a, DateIntMap& map);

/// What belongs to the device rather than the progress: counters, sound mutes, the remote
/// configuration and the values the trusted clock restores from. Saved as "generalStatistic.bin".
/// Enumerations kept by their numbers here (rating triggers, notification kinds) belong to
/// the features that use them.
struct GeneralStatistic {
    engine::Shared<Tessarn::SessionEvent> SessionEvent;
    std::int32_t SessionCount = 0;
    double TotalPlayedTime = 0;
    DateTime SessionStartTime;
    DateTime LastMoneyCollectTime;
    std::vector<std::string> QuestIDs;
    std::vector<std::int32_t> AppRatingTriggerUses;
    std::int32_t AppRatingUsingCount = 0;
    bool AppRatingUsed = false;
    TextMap<DateTime> ActionTimeData;
    TextMap<bool> AvailableData;
    /// Keyed by the notification kind's member name.
    TextMap<bool> UINotificationViewed;
    TextMap<std::int32_t> IapPurchaseData;
    std::vector<std::string> BundleExpiredData;
    bool SfxMute = false;
    bool UiMute = false;
    bool MusicMute = false;
    bool IsUseCloudSave = false;
    NullableText DeviceID;
    TextMap<std::string> GameConfigs;
    std::int32_t EggOpenCount = 0;
    DateIntMap EggTotalOpenPerDay;
    TextMap<std::int32_t> ChestPurchaseData;
    std::int32_t EnvironmentTicks = 0;
    std::int32_t CurrentUnixTime = 0;
    std::int32_t CurrentNetworkTime = 0;
    std::vector<std::string> EventsPurchases;
    std::int32_t RewardedVideoCounter = 0;
    // Quest counters run long (coins spent), so they are 64-bit and stop at the top rather than wrap.
    TextMap<std::int64_t> QuestAdditionalCountData;
    bool IsGamePopupIDFARequestSuccess = false;
    // No tracking on the desktop: off unless a device reports it on.
    bool IsAdvertiseTrackingEnabled = false;
    NullableText IDFA = std::string("00000000-0000-0000-0000-000000000000");
    float SpendCounter = 0;
    std::int32_t ConversionEvent = 0;
    NullableText LastBuyID;
    std::int32_t LastCloudSyncUnixTime = 0;

    /// New statistics: dates at `now`, cloud flag on, a new device id.
    static GeneralStatistic New(DateTime now);
    static void Describe(engine::ClassBuilder<GeneralStatistic>& c);
};

/// One run's statistics, never saved.
struct SessionStatistic {
    std::string LastAppVersion;
    float StartCurrencySoft = 0;
    std::vector<std::string> ShopPurchasedItems;
    TextMap<std::int32_t> BundleDelayArray;
    bool IsNewUser = false;
};

}  // namespace Tessarn
