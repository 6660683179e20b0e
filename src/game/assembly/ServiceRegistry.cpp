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
#include "game/assembly/GameBootService.h"
#include "game/assembly/GameSceneService.h"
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

// Every service class of the game in discovery order, with its declaration. The locator sorts
// them by priority, highest first, keeping this order among equals.
const ServiceRegistration kServices[] = {
    {"GameBootService", {.Priority = 10000}, &Tessarn::MakeService<GameBootService>},
    {"ProgressValidationService", {.Priority = 10000}, &MakeProgressValidationService},
    {"AnalyticsService", {.Priority = 2000}, &Tessarn::MakeService<AnalyticsService>},
    {"GameSpeedService", {.Priority = 1100}, &Tessarn::MakeService<GameSpeedService>},
    {"GameStatisticService", {.Priority = 1100}, &MakeGameStatisticService},
    {"GameTimeService", {.Priority = 1100}, &Tessarn::MakeService<GameTimeService>},
    {"GameConfigService", {.Priority = 1001}, &Tessarn::MakeService<GameConfigService>},
    {"FirebaseService", {.Priority = 1000}, &Tessarn::MakeService<FirebaseService>},
    {"LocationsCacheSystem", {.Priority = 1000}, &Tessarn::MakeService<LocationsCacheSystem>},
    {"ProgressSurfingService", {.Priority = 1000}, &MakeProgressSurfingService},
    {"ProgressWritingService", {.Priority = 1000}, &MakeProgressWritingService},
    {"FacebookService", {.Priority = 900}, &Tessarn::MakeService<FacebookService>},
    {"LocationsSystem", {.Priority = 500}, &Tessarn::MakeService<LocationsSystem>},
    {"WaypointSystem", {.Priority = 500}, &Tessarn::MakeService<WaypointSystem>},
    {"ServiceBuildingsSystem", {.Priority = 450}, &Tessarn::MakeService<ServiceBuildingsSystem>},
    {"InteractableObjectsSystem", {.Priority = 400}, &Tessarn::MakeService<InteractableObjectsSystem>},
    {"CurrencySystem", {.Priority = 200}, &Tessarn::MakeService<CurrencySystem>},
    {"RoomBuildingsSystem", {.Priority = 200}, &Tessarn::MakeService<RoomBuildingsSystem>},
    {"PassiveIncomeSystem", {.Priority = 101}, &Tessarn::MakeService<PassiveIncomeSystem>},
    {"PassiveSpendingSystem", {.Priority = 100}, &Tessarn::MakeService<PassiveSpendingSystem>},
    {"BuildingsSystem", {.Priority = 100}, &Tessarn::MakeService<BuildingsSystem>},
    {"CardBonusService", {.Priority = 11}, &Tessarn::MakeService<CardBonusService>},
    {"VolunteerCardService", {.Priority = 10}, &Tessarn::MakeService<VolunteerCardService>},
    {"AppRatingService", {}, &Tessarn::MakeService<AppRatingService>},
    {"AppVersionService", {}, &Tessarn::MakeService<AppVersionService>},
    {"GDPRService", {}, &Tessarn::MakeService<GDPRService>},
    {"InventoryService", {}, &Tessarn::MakeService<InventoryService>},
    {"DailyIncomeBoostService", {}, &Tessarn::MakeService<DailyIncomeBoostService>},
    {"ShopService", {}, &Tessarn::MakeService<ShopService>},
    {"NotificationService", {}, &Tessarn::MakeService<NotificationService>},
    {"UINotificationService_old", {}, &Tessarn::MakeService<UINotificationService_old>},
    {"AdsService", {}, &Tessarn::MakeService<AdsService>},
    {"AudioService", {}, &Tessarn::MakeService<AudioService>},
    {"AdopterCharactersSystem", {}, &Tessarn::MakeService<AdopterCharactersSystem>},
    {"CurrencyAdsServiceHc", {}, &Tessarn::MakeService<CurrencyAdsServiceHc>},
    {"CurrencyAdsServiceSc", {}, &Tessarn::MakeService<CurrencyAdsServiceSc>},
    {"CurrencyAdsServiceVc", {}, &Tessarn::MakeService<CurrencyAdsServiceVc>},
    {"AnimalServiceCharacterSystem", {}, &Tessarn::MakeService<AnimalServiceCharacterSystem>},
    {"CharacterInfoSystem", {}, &Tessarn::MakeService<CharacterInfoSystem>},
    {"CharacterVisualService", {}, &Tessarn::MakeService<CharacterVisualService>},
    {"CharactersSystem", {}, &Tessarn::MakeService<CharactersSystem>},
    {"ManagerCharacterSystem", {}, &Tessarn::MakeService<ManagerCharacterSystem>},
    {"PetCharacterUpgradeSystem", {}, &Tessarn::MakeService<PetCharacterUpgradeSystem>},
    {"PetCharactersSpawnSystem", {}, &Tessarn::MakeService<PetCharactersSpawnSystem>},
    {"PetCharactersSystem", {}, &Tessarn::MakeService<PetCharactersSystem>},
    {"PetCheckInService", {}, &Tessarn::MakeService<PetCheckInService>},
    {"PetCheckOutService", {}, &Tessarn::MakeService<PetCheckOutService>},
    {"VolunteerCharactersSystem", {}, &Tessarn::MakeService<VolunteerCharactersSystem>},
    {"InputService", {}, &Tessarn::MakeService<InputService>},
    {"AdoptionPassService", {}, &Tessarn::MakeService<AdoptionPassService>},
    {"AppExitService", {}, &Tessarn::MakeService<AppExitService>},
    {"AverageEconomicsService", {}, &Tessarn::MakeService<AverageEconomicsService>},
    {"BuildingConstructionService", {}, &Tessarn::MakeService<BuildingConstructionService>},
    {"BuildingLevelUpService", {}, &Tessarn::MakeService<BuildingLevelUpService>},
    {"BuildingPurchaseService", {}, &Tessarn::MakeService<BuildingPurchaseService>},
    {"BuildingResearchService", {}, &Tessarn::MakeService<BuildingResearchService>},
    {"BuildingUpgradeService", {}, &Tessarn::MakeService<BuildingUpgradeService>},
    {"CurrencyCapacityService", {}, &Tessarn::MakeService<CurrencyCapacityService>},
    {"EarningsMultiplierService", {}, &Tessarn::MakeService<EarningsMultiplierService>},
    {"EnergySystem", {}, &Tessarn::MakeService<EnergySystem>},
    {"HardCurrencySkipService", {}, &Tessarn::MakeService<HardCurrencySkipService>},
    {"NotEnoughCurrencyService", {}, &Tessarn::MakeService<NotEnoughCurrencyService>},
    {"OfflineIncomeTimingService", {}, &Tessarn::MakeService<OfflineIncomeTimingService>},
    {"StatisticService", {}, &Tessarn::MakeService<StatisticService>},
    {"TokenSystem", {}, &Tessarn::MakeService<TokenSystem>},
    {"FollowCharacterGesture", {}, &Tessarn::MakeService<FollowCharacterGesture>},
    {"FrameRateSettingsService", {}, &Tessarn::MakeService<FrameRateSettingsService>},
    {"GameSceneService", {}, &Tessarn::MakeService<GameSceneService>},
    {"DirtyInteractablesListeningService", {}, &Tessarn::MakeService<DirtyInteractablesListeningService>},
    {"ParkingPlacesCalculationService", {}, &Tessarn::MakeService<ParkingPlacesCalculationService>},
    {"RoomsCapacityCalculationService", {}, &Tessarn::MakeService<RoomsCapacityCalculationService>},
    {"LocationLoadService", {}, &Tessarn::MakeService<LocationLoadService>},
    {"LocationPurchasingSystem", {}, &Tessarn::MakeService<LocationPurchasingSystem>},
    {"LocationTravelSystem", {}, &Tessarn::MakeService<LocationTravelSystem>},
    {"AdsOfferService_DoubleOfflineIncome", {}, &Tessarn::MakeService<AdsOfferService_DoubleOfflineIncome>},
    {"AdsOfferService_VipCampaign", {}, &Tessarn::MakeService<AdsOfferService_VipCampaign>},
    {"VipPatronAdsShowOfferServiceHc", {}, &Tessarn::MakeService<VipPatronAdsShowOfferServiceHc>},
    {"VipPatronAdsShowOfferServiceSc", {}, &Tessarn::MakeService<VipPatronAdsShowOfferServiceSc>},
    {"VipPatronAdsShowOfferServiceVc", {}, &Tessarn::MakeService<VipPatronAdsShowOfferServiceVc>},
    {"PaidOfferService", {}, &Tessarn::MakeService<PaidOfferService>},
    {"PeriodicSoftCurrencyRewardSystem", {}, &Tessarn::MakeService<PeriodicSoftCurrencyRewardSystem>},
    {"PopupQueueService", {}, &Tessarn::MakeService<PopupQueueService>},
    {"TransportSystem", {}, &Tessarn::MakeService<TransportSystem>},
    {"EngineTimeService", {}, &Tessarn::MakeService<EngineTimeService>},
    {"VehiclesSystem", {}, &Tessarn::MakeService<VehiclesSystem>},
    {"QuestStorySystem", {}, &Tessarn::MakeService<QuestStorySystem>},
    {"QuestSystem", {}, &Tessarn::MakeService<QuestSystem>},
    {"AnimalServiceSelectionService", {}, &Tessarn::MakeService<AnimalServiceSelectionService>},
    {"AverageEconomicsViewService", {}, &Tessarn::MakeService<AverageEconomicsViewService>},
    {"BuildingCreationService", {}, &Tessarn::MakeService<BuildingCreationService>},
    {"BuildingSelectionService", {}, &Tessarn::MakeService<BuildingSelectionService>},
    {"BuildingUpgradeHighlightingService", {}, &Tessarn::MakeService<BuildingUpgradeHighlightingService>},
    {"CheapUpgradeCalculationService", {}, &Tessarn::MakeService<CheapUpgradeCalculationService>},
    {"DayNightVisualService", {}, &Tessarn::MakeService<DayNightVisualService>},
    {"HintClickService", {}, &Tessarn::MakeService<HintClickService>},
    {"IconService", {}, &Tessarn::MakeService<IconService>},
    {"RedirectionService", {}, &Tessarn::MakeService<RedirectionService>},
    {"RoomBuildingsOccupancyViewService", {}, &Tessarn::MakeService<RoomBuildingsOccupancyViewService>},
    {"ServiceBuildingSignsService", {}, &Tessarn::MakeService<ServiceBuildingSignsService>},
    {"SpeechBubbleService", {}, &Tessarn::MakeService<SpeechBubbleService>},
    {"TransportViewSpawnService", {}, &Tessarn::MakeService<TransportViewSpawnService>},
    {"ProgressStorageService", {}, &MakeProgressStorageService},
    {"RewardArrayApplierService", {}, &Tessarn::MakeService<RewardArrayApplierService>},
    {"TooltipService", {}, &Tessarn::MakeService<TooltipService>},
    {"PiggyBankService", {}, &Tessarn::MakeService<PiggyBankService>},
    {"DailyBonusService", {}, &Tessarn::MakeService<DailyBonusService>},
    {"BundleViewService", {}, &Tessarn::MakeService<BundleViewService>},
    {"IapAvailableService", {}, &Tessarn::MakeService<IapAvailableService>},
    {"IapItemsService", {}, &Tessarn::MakeService<IapItemsService>},
    {"FeatureService", {}, &Tessarn::MakeService<FeatureService>},
    {"UIIapItemPurchaseHandler", {}, &Tessarn::MakeService<UIIapItemPurchaseHandler>},
    {"PaidOfferCharactersSystem", {}, &Tessarn::MakeService<PaidOfferCharactersSystem>},
    {"CardChestService", {}, &Tessarn::MakeService<CardChestService>},
    {"CardsRewardService", {}, &Tessarn::MakeService<CardsRewardService>},
    {"CollectionService", {}, &Tessarn::MakeService<CollectionService>},
    {"AdjustEventService", {}, &Tessarn::MakeService<AdjustEventService>},
    {"NotificationManager", {}, &Tessarn::MakeService<NotificationManager>},
    {"CloudStorageService", {.Priority = -1}, &MakeCloudStorageService},
    {"OfflineService", {.Priority = -75}, &Tessarn::MakeService<OfflineService>},
    {"OfflinePetService", {.Priority = -100}, &Tessarn::MakeService<OfflinePetService>},
    {"OfflineIncomeSystem", {.Priority = -100}, &Tessarn::MakeService<OfflineIncomeSystem>},
    {"ShopFreeItemsService", {.Priority = -200}, &Tessarn::MakeService<ShopFreeItemsService>},
    {"TutorialSystem", {.Priority = -200}, &Tessarn::MakeService<TutorialSystem>},
    {"IDFACallService", {.Priority = -1000}, &Tessarn::MakeService<IDFACallService>},
};
}  // namespace

std::span<const ServiceRegistration> GameServices() { return {std::begin(kServices), std::end(kServices)}; }

}  // namespace Tessarn
