/*
 * Lists the game's services in one constant table and hands it out as a read-only view. Each row
 * joins a name, its options and a pointer to a factory, so nothing is constructed until a caller
 * runs that factory. Most rows use the Make template, which needs the full class and therefore its
 * header above; the progress, game statistic and cloud storage rows use factories declared in
 * ExternalServiceFactories.h. A new service needs a row here, placed with care, since the position
 * decides between rows of equal priority.
 */
#include <iterator>

#include "game/framework/services/ExternalServiceFactories.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/ads/offers/AdsOfferService_DoubleOfflineIncome.h"
#include "game/ads/offers/AdsOfferService_VipCampaign.h"
#include "game/ads/offers/CurrencyAdsServiceHc.h"
#include "game/ads/offers/CurrencyAdsServiceSc.h"
#include "game/ads/offers/CurrencyAdsServiceVc.h"
#include "game/ads/offers/VipPatronAdsShowOfferServiceHc.h"
#include "game/ads/offers/VipPatronAdsShowOfferServiceSc.h"
#include "game/ads/offers/VipPatronAdsShowOfferServiceVc.h"
#include "game/ads/video/AdsService.h"
#include "game/analytics/consent/GDPRService.h"
#include "game/analytics/consent/IDFACallService.h"
#include "game/analytics/events/AnalyticsService.h"
#include "game/analytics/outlets/AdjustEventService.h"
#include "game/analytics/outlets/FacebookService.h"
#include "game/analytics/outlets/FirebaseService.h"
#include "game/characters/framework/CharacterInfoSystem.h"
#include "game/characters/framework/CharacterVisualService.h"
#include "game/characters/framework/CharactersSystem.h"
#include "game/characters/paidoffers/PaidOfferCharactersSystem.h"
#include "game/characters/pets/AdopterCharactersSystem.h"
#include "game/characters/pets/AnimalServiceCharacterSystem.h"
#include "game/characters/pets/AnimalServiceSelectionService.h"
#include "game/characters/pets/OfflinePetService.h"
#include "game/characters/pets/PetCharacterUpgradeSystem.h"
#include "game/characters/pets/PetCharactersSpawnSystem.h"
#include "game/characters/pets/PetCharactersSystem.h"
#include "game/characters/pets/PetCheckInService.h"
#include "game/characters/pets/PetCheckOutService.h"
#include "game/characters/speech/SpeechBubbleService.h"
#include "game/characters/staff/ManagerCharacterSystem.h"
#include "game/characters/staff/VolunteerCharactersSystem.h"
#include "game/characters/vehicles/TransportSystem.h"
#include "game/characters/vehicles/TransportViewSpawnService.h"
#include "game/characters/vehicles/VehiclesSystem.h"
#include "game/characters/waypoints/WaypointSystem.h"
#include "game/device/exit/AppExitService.h"
#include "game/device/framerate/FrameRateSettingsService.h"
#include "game/device/rating/AppRatingService.h"
#include "game/device/version/AppVersionService.h"
#include "game/economy/average/AverageEconomicsService.h"
#include "game/economy/average/AverageEconomicsViewService.h"
#include "game/economy/income/EarningsMultiplierService.h"
#include "game/economy/income/PassiveIncomeSystem.h"
#include "game/economy/income/PassiveSpendingSystem.h"
#include "game/economy/income/PeriodicSoftCurrencyRewardSystem.h"
#include "game/economy/offline/OfflineIncomeSystem.h"
#include "game/economy/offline/OfflineIncomeTimingService.h"
#include "game/economy/offline/OfflineService.h"
#include "game/economy/rewards/RewardArrayApplierService.h"
#include "game/economy/wallet/CurrencyCapacityService.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/economy/wallet/HardCurrencySkipService.h"
#include "game/economy/wallet/NotEnoughCurrencyService.h"
#include "game/framework/boot/GameBootService.h"
#include "game/framework/boot/GameSceneService.h"
#include "game/framework/config/GameConfigService.h"
#include "game/framework/time/EngineTimeService.h"
#include "game/framework/time/GameSpeedService.h"
#include "game/framework/time/GameTimeService.h"
#include "game/notifications/push/NotificationManager.h"
#include "game/presentation/audio/AudioService.h"
#include "game/presentation/badges/NotificationService.h"
#include "game/presentation/badges/UINotificationService_old.h"
#include "game/presentation/camera/FollowCharacterGesture.h"
#include "game/presentation/icons/IconService.h"
#include "game/presentation/input/InputService.h"
#include "game/presentation/lighting/DayNightVisualService.h"
#include "game/presentation/widgets/TooltipService.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/progression/cards/CardBonusService.h"
#include "game/progression/cards/CardChestService.h"
#include "game/progression/cards/CardsRewardService.h"
#include "game/progression/cards/CollectionService.h"
#include "game/progression/cards/VolunteerCardService.h"
#include "game/progression/features/FeatureService.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/inventory/TokenSystem.h"
#include "game/progression/passes/AdoptionPassService.h"
#include "game/progression/passes/PiggyBankService.h"
#include "game/progression/quests/QuestStorySystem.h"
#include "game/progression/quests/QuestSystem.h"
#include "game/progression/tutorial/HintClickService.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/shop/bundles/BundleViewService.h"
#include "game/shop/bundles/IapAvailableService.h"
#include "game/shop/catalogue/IapItemsService.h"
#include "game/shop/catalogue/UIIapItemPurchaseHandler.h"
#include "game/shop/daily/DailyBonusService.h"
#include "game/shop/daily/DailyIncomeBoostService.h"
#include "game/shop/daily/ShopFreeItemsService.h"
#include "game/shop/managers/PaidOfferService.h"
#include "game/shop/redirect/RedirectionService.h"
#include "game/shop/window/ShopService.h"
#include "game/world/buildings/BuildingCreationService.h"
#include "game/world/buildings/BuildingLevelUpService.h"
#include "game/world/buildings/BuildingPurchaseService.h"
#include "game/world/buildings/BuildingSelectionService.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/EnergySystem.h"
#include "game/world/buildings/ParkingPlacesCalculationService.h"
#include "game/world/buildings/RoomBuildingsSystem.h"
#include "game/world/buildings/RoomsCapacityCalculationService.h"
#include "game/world/buildings/ServiceBuildingsSystem.h"
#include "game/world/buildings/StatisticService.h"
#include "game/world/buildings/construction/BuildingConstructionService.h"
#include "game/world/buildings/research/BuildingResearchService.h"
#include "game/world/buildings/upgrades/BuildingUpgradeHighlightingService.h"
#include "game/world/buildings/upgrades/BuildingUpgradeService.h"
#include "game/world/buildings/upgrades/CheapUpgradeCalculationService.h"
#include "game/world/buildings/views/RoomBuildingsOccupancyViewService.h"
#include "game/world/buildings/views/ServiceBuildingSignsService.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationPurchasingSystem.h"
#include "game/world/locations/LocationTravelSystem.h"
#include "game/world/locations/LocationsCacheSystem.h"
#include "game/world/locations/LocationsSystem.h"
#include "game/world/useplaces/DirtyInteractablesListeningService.h"
#include "game/world/useplaces/InteractableObjectsSystem.h"

namespace Tessarn {

namespace {
// Each use in the table creates a separate function with the same signature, so services of
// unrelated types fit the same factory field. The type must derive from Service and have a
// constructor that takes no arguments; a service that needs anything else to be built has to bring
// its own factory, as the progress rows do. Giving the wrong type in a row still compiles as long
// as it is a service, so the name and the template argument of a row must be kept in step by hand.
template <class T>
std::unique_ptr<Service> Make() {
    // Every call builds a new object and passes its ownership to the caller; nothing here
    // remembers an earlier one, so running a factory twice gives two separate services. The
    // unique_ptr to the concrete type converts to one of Service on return, which means the object
    // is later deleted through the base class and depends on Service having a virtual destructor.
    // Only the constructor runs here: Init is a separate call, and a constructor can't count on
    // other services being there yet.
    return std::make_unique<T>();
}

// Every service class of the game in discovery order, with its declaration. The locator sorts
// them by priority, highest first, keeping this order among equals.
const ServiceRegistration kServices[] = {
    {"GameBootService", {.Priority = 10000}, &Make<GameBootService>},
    {"ProgressValidationService", {.Priority = 10000}, &MakeProgressValidationService},
    {"AnalyticsService", {.Priority = 2000}, &Make<AnalyticsService>},
    {"GameSpeedService", {.Priority = 1100}, &Make<GameSpeedService>},
    {"GameStatisticService", {.Priority = 1100}, &MakeGameStatisticService},
    {"GameTimeService", {.Priority = 1100}, &Make<GameTimeService>},
    {"GameConfigService", {.Priority = 1001}, &Make<GameConfigService>},
    {"FirebaseService", {.Priority = 1000}, &Make<FirebaseService>},
    {"LocationsCacheSystem", {.Priority = 1000}, &Make<LocationsCacheSystem>},
    {"ProgressSurfingService", {.Priority = 1000}, &MakeProgressSurfingService},
    {"ProgressWritingService", {.Priority = 1000}, &MakeProgressWritingService},
    {"FacebookService", {.Priority = 900}, &Make<FacebookService>},
    {"LocationsSystem", {.Priority = 500}, &Make<LocationsSystem>},
    {"WaypointSystem", {.Priority = 500}, &Make<WaypointSystem>},
    {"ServiceBuildingsSystem", {.Priority = 450}, &Make<ServiceBuildingsSystem>},
    {"InteractableObjectsSystem", {.Priority = 400}, &Make<InteractableObjectsSystem>},
    {"CurrencySystem", {.Priority = 200}, &Make<CurrencySystem>},
    {"RoomBuildingsSystem", {.Priority = 200}, &Make<RoomBuildingsSystem>},
    {"PassiveIncomeSystem", {.Priority = 101}, &Make<PassiveIncomeSystem>},
    {"PassiveSpendingSystem", {.Priority = 100}, &Make<PassiveSpendingSystem>},
    {"BuildingsSystem", {.Priority = 100}, &Make<BuildingsSystem>},
    {"CardBonusService", {.Priority = 11}, &Make<CardBonusService>},
    {"VolunteerCardService", {.Priority = 10}, &Make<VolunteerCardService>},
    {"AppRatingService", {}, &Make<AppRatingService>},
    {"AppVersionService", {}, &Make<AppVersionService>},
    {"GDPRService", {}, &Make<GDPRService>},
    {"InventoryService", {}, &Make<InventoryService>},
    {"DailyIncomeBoostService", {}, &Make<DailyIncomeBoostService>},
    {"ShopService", {}, &Make<ShopService>},
    {"NotificationService", {}, &Make<NotificationService>},
    {"UINotificationService_old", {}, &Make<UINotificationService_old>},
    {"AdsService", {}, &Make<AdsService>},
    {"AudioService", {}, &Make<AudioService>},
    {"AdopterCharactersSystem", {}, &Make<AdopterCharactersSystem>},
    {"CurrencyAdsServiceHc", {}, &Make<CurrencyAdsServiceHc>},
    {"CurrencyAdsServiceSc", {}, &Make<CurrencyAdsServiceSc>},
    {"CurrencyAdsServiceVc", {}, &Make<CurrencyAdsServiceVc>},
    {"AnimalServiceCharacterSystem", {}, &Make<AnimalServiceCharacterSystem>},
    {"CharacterInfoSystem", {}, &Make<CharacterInfoSystem>},
    {"CharacterVisualService", {}, &Make<CharacterVisualService>},
    {"CharactersSystem", {}, &Make<CharactersSystem>},
    {"ManagerCharacterSystem", {}, &Make<ManagerCharacterSystem>},
    {"PetCharacterUpgradeSystem", {}, &Make<PetCharacterUpgradeSystem>},
    {"PetCharactersSpawnSystem", {}, &Make<PetCharactersSpawnSystem>},
    {"PetCharactersSystem", {}, &Make<PetCharactersSystem>},
    {"PetCheckInService", {}, &Make<PetCheckInService>},
    {"PetCheckOutService", {}, &Make<PetCheckOutService>},
    {"VolunteerCharactersSystem", {}, &Make<VolunteerCharactersSystem>},
    {"InputService", {}, &Make<InputService>},
    {"AdoptionPassService", {}, &Make<AdoptionPassService>},
    {"AppExitService", {}, &Make<AppExitService>},
    {"AverageEconomicsService", {}, &Make<AverageEconomicsService>},
    {"BuildingConstructionService", {}, &Make<BuildingConstructionService>},
    {"BuildingLevelUpService", {}, &Make<BuildingLevelUpService>},
    {"BuildingPurchaseService", {}, &Make<BuildingPurchaseService>},
    {"BuildingResearchService", {}, &Make<BuildingResearchService>},
    {"BuildingUpgradeService", {}, &Make<BuildingUpgradeService>},
    {"CurrencyCapacityService", {}, &Make<CurrencyCapacityService>},
    {"EarningsMultiplierService", {}, &Make<EarningsMultiplierService>},
    {"EnergySystem", {}, &Make<EnergySystem>},
    {"HardCurrencySkipService", {}, &Make<HardCurrencySkipService>},
    {"NotEnoughCurrencyService", {}, &Make<NotEnoughCurrencyService>},
    {"OfflineIncomeTimingService", {}, &Make<OfflineIncomeTimingService>},
    {"StatisticService", {}, &Make<StatisticService>},
    {"TokenSystem", {}, &Make<TokenSystem>},
    {"FollowCharacterGesture", {}, &Make<FollowCharacterGesture>},
    {"FrameRateSettingsService", {}, &Make<FrameRateSettingsService>},
    {"GameSceneService", {}, &Make<GameSceneService>},
    {"DirtyInteractablesListeningService", {}, &Make<DirtyInteractablesListeningService>},
    {"ParkingPlacesCalculationService", {}, &Make<ParkingPlacesCalculationService>},
    {"RoomsCapacityCalculationService", {}, &Make<RoomsCapacityCalculationService>},
    {"LocationLoadService", {}, &Make<LocationLoadService>},
    {"LocationPurchasingSystem", {}, &Make<LocationPurchasingSystem>},
    {"LocationTravelSystem", {}, &Make<LocationTravelSystem>},
    {"AdsOfferService_DoubleOfflineIncome", {}, &Make<AdsOfferService_DoubleOfflineIncome>},
    {"AdsOfferService_VipCampaign", {}, &Make<AdsOfferService_VipCampaign>},
    {"VipPatronAdsShowOfferServiceHc", {}, &Make<VipPatronAdsShowOfferServiceHc>},
    {"VipPatronAdsShowOfferServiceSc", {}, &Make<VipPatronAdsShowOfferServiceSc>},
    {"VipPatronAdsShowOfferServiceVc", {}, &Make<VipPatronAdsShowOfferServiceVc>},
    {"PaidOfferService", {}, &Make<PaidOfferService>},
    {"PeriodicSoftCurrencyRewardSystem", {}, &Make<PeriodicSoftCurrencyRewardSystem>},
    {"PopupQueueService", {}, &Make<PopupQueueService>},
    {"TransportSystem", {}, &Make<TransportSystem>},
    {"EngineTimeService", {}, &Make<EngineTimeService>},
    {"VehiclesSystem", {}, &Make<VehiclesSystem>},
    {"QuestStorySystem", {}, &Make<QuestStorySystem>},
    {"QuestSystem", {}, &Make<QuestSystem>},
    {"AnimalServiceSelectionService", {}, &Make<AnimalServiceSelectionService>},
    {"AverageEconomicsViewService", {}, &Make<AverageEconomicsViewService>},
    {"BuildingCreationService", {}, &Make<BuildingCreationService>},
    {"BuildingSelectionService", {}, &Make<BuildingSelectionService>},
    {"BuildingUpgradeHighlightingService", {}, &Make<BuildingUpgradeHighlightingService>},
    {"CheapUpgradeCalculationService", {}, &Make<CheapUpgradeCalculationService>},
    {"DayNightVisualService", {}, &Make<DayNightVisualService>},
    {"HintClickService", {}, &Make<HintClickService>},
    {"IconService", {}, &Make<IconService>},
    {"RedirectionService", {}, &Make<RedirectionService>},
    {"RoomBuildingsOccupancyViewService", {}, &Make<RoomBuildingsOccupancyViewService>},
    {"ServiceBuildingSignsService", {}, &Make<ServiceBuildingSignsService>},
    {"SpeechBubbleService", {}, &Make<SpeechBubbleService>},
    {"TransportViewSpawnService", {}, &Make<TransportViewSpawnService>},
    {"ProgressStorageService", {}, &MakeProgressStorageService},
    {"RewardArrayApplierService", {}, &Make<RewardArrayApplierService>},
    {"TooltipService", {}, &Make<TooltipService>},
    {"PiggyBankService", {}, &Make<PiggyBankService>},
    {"DailyBonusService", {}, &Make<DailyBonusService>},
    {"BundleViewService", {}, &Make<BundleViewService>},
    {"IapAvailableService", {}, &Make<IapAvailableService>},
    {"IapItemsService", {}, &Make<IapItemsService>},
    {"FeatureService", {}, &Make<FeatureService>},
    {"UIIapItemPurchaseHandler", {}, &Make<UIIapItemPurchaseHandler>},
    {"PaidOfferCharactersSystem", {}, &Make<PaidOfferCharactersSystem>},
    {"CardChestService", {}, &Make<CardChestService>},
    {"CardsRewardService", {}, &Make<CardsRewardService>},
    {"CollectionService", {}, &Make<CollectionService>},
    {"AdjustEventService", {}, &Make<AdjustEventService>},
    {"NotificationManager", {}, &Make<NotificationManager>},
    {"CloudStorageService", {.Priority = -1}, &MakeCloudStorageService},
    {"OfflineService", {.Priority = -75}, &Make<OfflineService>},
    {"OfflinePetService", {.Priority = -100}, &Make<OfflinePetService>},
    {"OfflineIncomeSystem", {.Priority = -100}, &Make<OfflineIncomeSystem>},
    {"ShopFreeItemsService", {.Priority = -200}, &Make<ShopFreeItemsService>},
    {"TutorialSystem", {.Priority = -200}, &Make<TutorialSystem>},
    {"IDFACallService", {.Priority = -1000}, &Make<IDFACallService>},
};
}  // namespace

// The span owns nothing and points straight at the table, which has static storage, so it can be
// kept after the call. Its length comes from the array itself and follows when a row is added or
// removed. The rows are const, so a caller that wants them by priority has to order a copy or a
// list of pointers, and with a stable sort: GameBootService and ProgressValidationService both
// have 10000, and only their position puts the first ahead. In the same way OfflineService at -75
// comes before OfflinePetService and OfflineIncomeSystem, which share -100 and follow in table
// order.
std::span<const ServiceRegistration> GameServices() { return {std::begin(kServices), std::end(kServices)}; }

}  // namespace Tessarn
