#pragma once
#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/average/ViewAverageEconomics.h"
#include "game/framework/time/TimeSpan.h"
#include "game/framework/values/EventVariable.h"
#include "game/framework/values/ObservableDictionary.h"
#include "game/presentation/badges/UINotificationType.h"
#include "game/progress/ProgressEnums.h"
#include "game/progression/cards/CardEconomyData.h"
#include "game/progression/quests/Progress.h"

namespace Tessarn {

class RegularLocationItemViewOrigin;
class BuildingView;
class BuildingUpgradeView;
class IView;
class TransportView;
class QuestViewOrigin;
struct IAPItemInfo;
struct ShopFreeItemInfo;
struct IapEconomyData;
struct ActiveIapModel;

/// An observable list: writers change the held list in place and then call ForceEvent.
template <class T>
using ObservableList = EventVariable<engine::Shared<std::vector<T>>>;

/// The state the interface shows, written by services of every feature and read by screens and
/// scene views instead of asking services. One for the process, never reset: values of the
/// previous location stay until their writer replaces them.
struct ViewCommonVars {
    /// The open bundle offers with their saved records, in the order they opened.
    using BundleOffers = std::vector<std::pair<engine::Shared<IapEconomyData>, engine::Shared<ActiveIapModel>>>;

    /// The application's record, made on first use.
    static ViewCommonVars& Current();

    ViewCommonVars();
    ViewCommonVars(const ViewCommonVars&) = delete;
    ViewCommonVars& operator=(const ViewCommonVars&) = delete;

    ObservableList<engine::Shared<RegularLocationItemViewOrigin>> AllLocations;
    /// None while no location is loaded.
    EventVariable<std::optional<std::string>> CurrentLocationId;
    EventVariable<Tessarn::LocationType> CurrentLocationType{LocationType::Regular};
    ObservableDictionary<std::string, engine::Ref<BuildingView>> BuildingViews;
    EventVariable<engine::Ref<BuildingUpgradeView>> SelectedUpgradeView;
    EventVariable<engine::Shared<tsl::ordered_map<UINotificationType, bool>>> UINotifications;
    ObservableDictionary<std::int32_t, engine::Ref<IView>> CharacterViews;
    ObservableDictionary<std::int32_t, engine::Ref<TransportView>> TransportViews;
    EventVariable<TimeSpan> GameDayTime;
    ObservableList<engine::Shared<QuestViewOrigin>> CurrentTasks;
    ObservableDictionary<CurrencyType, float> Currencies;
    ObservableList<engine::Shared<IAPItemInfo>> IapItems;
    ObservableList<engine::Shared<ShopFreeItemInfo>> FreeShopItems;
    ObservableList<engine::Shared<CardChestData>> CardChestDataItems;
    EventVariable<std::int32_t> FreeLivingPlaces;
    EventVariable<std::int32_t> FreeParkingPlaces;
    EventVariable<std::int32_t> FreeEnergyLeft;
    EventVariable<std::int32_t> TotalEnergyConsumption;
    EventVariable<std::int32_t> TotalEnergy;
    EventVariable<engine::Shared<ViewAverageEconomics>> AverageEconomics;
    EventVariable<std::int32_t> RoomsTotalCapacity;
    EventVariable<std::int32_t> RoomsTotalOccupancy;
    tsl::ordered_map<std::string, std::unique_ptr<EventVariable<bool>>> IsPeriodicRewardActive;
    EventVariable<bool> IsConnectToCloud;
    EventVariable<float> CurrentSafeFill;
    EventVariable<float> CurrentLocationProgress;
    EventVariable<std::int32_t> CurrentLocationStarsAmount;
    EventVariable<engine::Shared<Progress>> CurrentQuestsProgress;
    EventVariable<std::int32_t> IncomeGenerationDelay;
    tsl::ordered_map<std::string, std::unique_ptr<EventVariable<std::string>>> DailyBoostTimeLeftDictionary;
    EventVariable<bool> VipCamplaignOfferAvailable;
    EventVariable<std::int32_t> VipCamplaignLeftSeconds;
    EventVariable<std::int32_t> VipCamplaignMinutePerAds;
    EventVariable<float> VipCampaignEarningsBonusMult;
    ObservableList<ManagerOfferType> ActiveManagerOffers;
    ObservableList<ManagerOfferType> CarouselManagerOffers;
    EventVariable<bool> DailyBonusOfferAvailable;
    EventVariable<engine::Shared<BundleOffers>> Bundles;
    EventVariable<bool> IsBuyBuildingAvailable;
    EventVariable<bool> IsAdoptionPassActive;
    EventVariable<bool> IsRewardedVideoAvailable;
    bool InverseSwitchBuilding = false;
    float PetOfflineBonusTime = 0;
    float LastOfflineResult = 0;
    std::vector<std::string> BuildingsOrderListFromEconomy;

    /// The observable flag of a location's periodic reward, made (false) when missing.
    EventVariable<bool>& PeriodicRewardActive(const std::string& locationId);
    /// The observable remaining-time text of a boost group, made (empty) when missing.
    EventVariable<std::string>& DailyBoostTimeLeft(const std::string& groupId);
};

}  // namespace Tessarn
