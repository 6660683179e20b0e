#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

namespace PopupSystem {

/// Every window of the game. The numbers are fixed (saved queues and templates rely on them) and
/// the name of each value is also the name of its template under "Popups/".
ENGINE_ENUM(PopupType, std::int32_t, None = 0, IngameHud = 1, ServiceBuildingMenu = 2, RoomBuildingMenu = 3,
            ParkingBuildingMenu = 4, OfflineIncomeWindow = 6, TutorialWindow = 7, TutorialAskClickWindow = 8,
            WatchAdsWindow = 9, ManagementWindow = 10, DebugMenu = 11, MentorWindow = 14, ShopWindow = 18,
            VipCampaignWindow = 19, LocationsWindow = 20, SettingsWindow = 21, RewardClaimEffectsOverlay = 25,
            IapConnectionPopup = 26, OperationFailedPopup = 27, IapItemPurchasedPopup = 28,
            GenericLoadingPopup = 29, ChestRewardWindow = 31, CardChestWindow = 32, CardWindow = 33,
            SpeedUpWindow = 34, LoadingScreenWindow = 35, FBAnalyticsWindow = 36, StampCardWindow = 37,
            InfoWindow = 38, RateWindow = 39, ThankYouRewardWindow = 40, GDPRWindow = 41,
            FacebookLogoutWindow = 42, NewVersionWindow = 44, InventoryWindow = 45, ConfirmWindow = 46,
            InventoryItemWindow = 47, NewBundlesWindow = 48, ChooseSaveWindow = 50,
            OneTimeBundleConfirmWindow = 51, NotUseCloudSaveWindow = 61, HintClickWindow = 62, NewStarWindow = 63,
            IDFAWindow = 64, TooltipWindow = 67, PiggyBankWindow = 70, PrestigeWindow = 71,
            NotEnoughCoinsPopup = 72, SpeechBubbleInfoWindow = 76, SpecialCardPreviewWindow = 80,
            QuestInfoWindow = 81, PetWindow = 82, PetCheckInWindow = 83, VolunteerWindow = 84,
            PetLevelUpWindow = 85, PetCheckOutWindow = 86, PetCheckOutCelebrationWindow = 88,
            VolunteerLevelUpWindow = 89, ConstructionInProgress = 90, ResearchInProgress = 91,
            BuildingConstructionWindow = 92, CollectionWindow = 93, ConstructionDone = 94,
            ResearchDoneWindow = 95, VaultBuildingMenu = 96, AdoptionPassWindow = 97, NewLocationWindow = 98,
            TestVideoWindow = 99, SupportWindow = 110, TestSignInWindow = 111)

}  // namespace PopupSystem

namespace Tessarn::PopupSystem {

/// The window framework names the window types as its own.
using ::PopupSystem::PopupType;

/// Where a window or an animated element is in its open/close cycle.
ENGINE_ENUM(UIElementState, std::int32_t, Closed = 0, Opened = 1, TransitionClose = 2, TransitionOpen = 3)

}  // namespace Tessarn::PopupSystem
