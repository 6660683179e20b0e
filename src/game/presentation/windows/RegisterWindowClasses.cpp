/*
 * Adds the component classes of the windows and of the widgets inside them to the engine's class
 * registry, all from one function. The management, HUD and ads classes come in through their own
 * helper functions and the rest are added one by one. Opening a window does not go by the class
 * names listed here: PopupManager builds a template path from the PopupType value and takes the
 * AbstractPopupBase it finds on the template's root.
 */
#include "game/characters/arrivals/AdopterAvatarWidget.h"
#include "game/characters/arrivals/PetCheckOutCelebrationWindow.h"
#include "game/characters/arrivals/PetCheckOutWindow.h"
#include "game/characters/pets/ui/PetAvatarWidget.h"
#include "game/characters/pets/ui/PetJournalItemWidget.h"
#include "game/characters/pets/ui/PetLevelItem.h"
#include "game/characters/pets/ui/PetLevelUpWindow.h"
#include "game/characters/pets/ui/PetTaskWidget.h"
#include "game/characters/pets/ui/PetWindow.h"
#include "game/characters/arrivals/PetArrivedButtonWidget.h"
#include "game/characters/arrivals/PetCheckInWindow.h"
#include "game/presentation/windows/RegisterWindowClasses.h"

#include "engine/core/Reflect.h"
#include "game/characters/framework/CharacterBiographyPanel.h"
#include "game/economy/offline/OfflineIncomeWindow.h"
#include "game/economy/rewards/RewardClaimEffectsOverlay.h"
#include "game/economy/wallet/NotEnoughCoinsPopup.h"
#include "game/economy/rewards/SpriteRewardAnimation.h"
#include "game/progression/cards/CardChestWidget.h"
#include "game/progression/cards/CardItemWidget.h"
#include "game/progression/cards/ChestRewardWindow.h"
#include "game/progression/cards/CollectionWindow.h"
#include "game/progression/passes/AdoptionPassHudButtonWidget.h"
#include "game/progression/passes/AdoptionPassWindow.h"
#include "game/progression/passes/PiggyBankNotifyWidget.h"
#include "game/progression/passes/PiggyBankWindow.h"
#include "game/shop/marketing/MarketingButtonGroup.h"
#include "game/shop/marketing/OfferWithTimeButton.h"
#include "game/progression/inventory/InventorySlotView.h"
#include "game/progression/inventory/InventoryWindow.h"
#include "game/progression/inventory/TokenWidget.h"
#include "game/presentation/hud/HudClasses.h"
#include "game/presentation/hud/HudModifierWidget.h"
#include "game/presentation/transitions/TweenAnimationManager.h"
#include "game/presentation/transitions/TweenSetAnimation.h"
#include "game/presentation/transitions/UIAnimFade.h"
#include "game/presentation/transitions/UIAnimMove.h"
#include "game/presentation/transitions/UIAnimScale.h"
#include "game/presentation/transitions/UIAnimationContainer.h"
#include "game/presentation/transitions/UISwitchTweenAnimation.h"
#include "game/presentation/widgets/ButtonPumpOnClick.h"
#include "game/presentation/widgets/GroupedToggle.h"
#include "game/presentation/widgets/ProgressBarView.h"
#include "game/presentation/widgets/SelectAmountBarController.h"
#include "game/presentation/widgets/SharedRectVerticalGroup.h"
#include "game/presentation/widgets/UIElementCaller.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/UIShowPopupButtonRequester.h"
#include "game/presentation/windows/generic/ConfirmWindow.h"
#include "game/presentation/windows/generic/BaseScrollWindow.h"
#include "game/presentation/windows/generic/LoadingCircleAnimation.h"
#include "game/presentation/windows/generic/LoadingScreenWindow.h"
#include "game/presentation/windows/generic/SettingsWindow.h"
#include "game/presentation/windows/generic/SpeedUpWindow.h"
#include "game/presentation/windows/generic/SplashScreen.h"
#include "game/presentation/windows/generic/TooltipWindow.h"
#include "game/presentation/widgets/TooltipWidget.h"
#include "game/presentation/widgets/WorldAnchoredWidget.h"
#include "game/presentation/widgets/ExtendedButton.h"
#include "game/presentation/widgets/PointerDownFeedback.h"
#include "game/presentation/widgets/PointerPressRelay.h"
#include "game/presentation/widgets/ProgressWidget.h"
#include "game/presentation/widgets/ToggleableImageWidget.h"
#include "game/presentation/widgets/UiCarouselView.h"
#include "game/presentation/widgets/purchase/UIPurchaseButton.h"
#include "game/presentation/screen/SafeArea.h"
#include "game/presentation/screen/SafeFillWidget.h"
#include "game/presentation/screen/ScreenAutoScaler.h"
#include "game/ads/AdsClasses.h"
#include "game/shop/catalogue/PurchaseErrorPopup.h"
#include "game/shop/catalogue/TestPurchaseWindow.h"
#include "game/shop/managers/ShopManagerView.h"
#include "game/shop/window/ShopBundleBar.h"
#include "game/shop/managers/ShopManagerBar.h"
#include "game/shop/window/ShopIAPCurrencyWidget.h"
#include "game/shop/window/ShopMenuButton.h"
#include "game/shop/window/ShopWindow.h"
#include "game/shop/window/UIShopLink.h"
#include "game/shop/bundles/BundleViews.h"
#include "game/shop/bundles/NewBundlesWindow.h"
#include "game/world/buildings/management/ManagementClasses.h"
#include "game/characters/staff/VolunteerInfo.h"
#include "game/progression/cards/CardItemWidget.h"
#include "game/characters/staff/VolunteerRoomTab.h"
#include "game/characters/staff/VolunteerWindow.h"
#include "game/world/buildings/menus/BuildingUpgradeWidget.h"
#include "game/world/buildings/menus/BuildingUpgradesPanel.h"
#include "game/world/buildings/menus/ParkingBuildingMenu.h"
#include "game/world/buildings/menus/RoomBuildingMenu.h"
#include "game/world/buildings/menus/ServiceBuildingMenu.h"
#include "game/world/buildings/menus/UpgradeWidgetTimer.h"
#include "game/world/buildings/menus/VaultBuildingMenu.h"
#include "game/world/locations/LocationWindowItemWidget.h"
#include "game/world/buildings/construction/BuildingConstructTimer.h"
#include "game/world/buildings/construction/BuildingConstructionWindow.h"
#include "game/world/buildings/construction/ConstructionInProgressWindow.h"
#include "game/world/buildings/research/ResearchInProgressWindow.h"
#include "game/world/locations/LocationsWindow.h"
#include "game/world/locations/NewLocationWindow.h"

namespace Tessarn {

// A new window class belongs with three things kept in step: a PopupType value, a template of the
// same name under "Popups/" whose root carries the window component, and a line here. When the
// template is absent, ShowPopup does nothing and GetPopupByType throws std::out_of_range.
void RegisterWindowClasses(engine::ClassRegistry& classes) {
    RegisterManagementClasses(classes);
    // The manager is a component like the windows it makes. Its Describe lists four references,
    // among them _canvas, under which new windows are placed.
    classes.Add<PopupSystem::PopupManager>();
    // Inside this namespace the prefix means Tessarn::PopupSystem, not the global PopupSystem in
    // which the PopupType enumeration is declared.
    classes.Add<PopupSystem::ConfirmWindow>();
    // The biography lines of the character windows.
    classes.Add<CharacterBiographyPanel>();
    classes.Add<CharacterBioEntryWidget>();
    // The building menus, their upgrades panel and its rows.
    classes.Add<RoomBuildingMenu>();
    classes.Add<ServiceBuildingMenu>();
    // The building menus have type numbers 2, 3, 4 and 96, but only the name of the value reaches
    // the path, so this one is looked up as "Popups/VaultBuildingMenu".
    classes.Add<VaultBuildingMenu>();
    classes.Add<ParkingBuildingMenu>();
    classes.Add<BuildingMenuBackground>();
    classes.Add<BuildingUpgradesPanel>();
    classes.Add<BuildingUpgradeWidget>();
    classes.Add<UpgradeWidgetTimer>();
    classes.Add<VolunteerRoomTab>();
    classes.Add<VolunteerInfo>();
    classes.Add<VolunteerWindow>();
    // Has its own type, 89, apart from the pet level-up window's 85, so the manager can keep both
    // windows made at once.
    classes.Add<VolunteerLevelUpWindow>();
    classes.Add<UIShowPopupButtonRequester>();
    // AbstractPopupBase holds a reference to one of these and runs its hide step only after its
    // show step.
    classes.Add<HudModifierWidget>();
    // Also referenced from AbstractPopupBase, as the window's AnimationContainer.
    classes.Add<UIAnimationContainer>();
    classes.Add<UIAnimFade>();
    classes.Add<UIAnimMove>();
    classes.Add<UIAnimScale>();
    classes.Add<TweenSetAnimation>();
    classes.Add<TweenAnimationObject>();
    classes.Add<TweenAnimationManager>();
    classes.Add<GraphicFadeSwitchAnimation>();
    classes.Add<GraphicColorSwitchAnimation>();
    classes.Add<RectTransformExpandAnimation>();
    classes.Add<GroupedToggle>();
    classes.Add<GroupedToggleGroup>();
    classes.Add<SelectAmountBarController>();
    classes.Add<ProgressBarView>();
    classes.Add<SharedRectVerticalGroup>();
    classes.Add<ButtonPumpOnClick>();
    classes.Add<UIElementCaller>();
    // The generic windows and their widgets.
    classes.Add<PopupSystem::SettingsWindow>();
    classes.Add<PopupSystem::SpeedUpWindow>();
    classes.Add<PopupSystem::BaseScrollWindow>();
    classes.Add<PopupSystem::LoadingScreenWindow>();
    // PopupType has no value named after this class or the two that follow. A window class can
    // still serve a type of another name, because the manager looks the template up by the value's
    // name and accepts whichever window component its root holds; if the window's Type differs
    // from the one requested, a warning is logged.
    classes.Add<PopupSystem::OperationLoadingPopup>();
    classes.Add<PopupSystem::PurchaseErrorPopup>();
    classes.Add<PopupSystem::TestPurchaseWindow>();
    classes.Add<PopupSystem::TooltipWindow>();
    classes.Add<LoadingCircleAnimation>();
    classes.Add<SplashScreen>();
    classes.Add<TooltipWidget>();
    classes.Add<WorldAnchoredWidget>();
    classes.Add<ExtendedButton>();
    classes.Add<PointerDownFeedback>();
    classes.Add<PointerPressRelay>();
    classes.Add<ProgressWidget>();
    classes.Add<ToggleableImageWidget>();
    classes.Add<UiCarouselView>();
    classes.Add<UiCarouselObjectView>();
    classes.Add<UiCarouselPoint>();
    classes.Add<UIPurchaseButton>();
    classes.Add<ExtendedUIPurchaseButton>();
    classes.Add<UIResourcesText>();
    // PopupManager keeps a reference to the scaler in a field of the same name, which is why that
    // field's type is written with the UI prefix.
    classes.Add<UI::ScreenAutoScaler>();
    classes.Add<CanvasSafeArea>();
    classes.Add<Utils::SafeAreaResizer>();
    classes.Add<SafeFillWidget>();
    // The HUD counts as a window type too, IngameHud, and is one of the two that PopupQueueService
    // ignores when it checks whether something is already showing.
    RegisterHudClasses(classes);
    RegisterAdsClasses(classes);
    // The layer of reward effects that the start-up shows over the HUD.
    classes.Add<RewardClaimEffectsOverlay>();
    classes.Add<NotEnoughCoinsPopup>();
    // The window that pays the time away, with the shop's manager card it may hold.
    classes.Add<PopupSystem::OfflineIncomeWindow>();
    classes.Add<ShopManagerView>();
    classes.Add<SpriteRewardAnimation>();
    classes.Add<UI_RewardVFX_Direction>();
    // The inventory window and the token counters.
    classes.Add<InventoryWindow>();
    classes.Add<InventorySlotView>();
    classes.Add<TokenWidget>();
    // The map: the locations window, its rows and the new-location announcement.
    classes.Add<LocationsWindow>();
    classes.Add<LocationWindowItemWidget>();
    classes.Add<NewLocationWindow>();
    // The construction and research windows, and the countdown over a building being raised.
    classes.Add<ConstructionBuildingWindow>();
    // The matching type is called ConstructionInProgress, without "Window", so the template path
    // is "Popups/ConstructionInProgress". ResearchInProgressWindow and the type ResearchInProgress
    // differ in the same way.
    classes.Add<ConstructionInProgressWindow>();
    classes.Add<ResearchWindow>();
    classes.Add<ResearchInProgressWindow>();
    // Easily confused with ConstructionBuildingWindow above, which has the same words in another
    // order. Only this name is also a PopupType value, 92.
    classes.Add<BuildingConstructionWindow>();
    classes.Add<BuildingConstructTimersLayer>();
    classes.Add<BuildingConstructTimer>();
    // The pet window, its task rows and avatars, the pet level-up window and the journal entries.
    classes.Add<PetWindow>();
    classes.Add<PetTaskWidget>();
    classes.Add<ActorAvatarWidget>();
    classes.Add<PetAvatarWidget>();
    classes.Add<PetLevelItem>();
    classes.Add<LevelUpWindow>();
    // Of the two level-up classes here, only this one shares its name with a PopupType value, 85.
    classes.Add<PetLevelUpWindow>();
    classes.Add<PetJournalItemWidget>();
    // The check-out window, its adopter portrait and the celebration of an adoption.
    classes.Add<AdopterAvatarWidget>();
    classes.Add<PetCheckOutWindow>();
    // Check-out and celebration are separate types, 86 and 88, so each has its own template and
    // its own entry in the manager.
    classes.Add<PetCheckOutCelebrationWindow>();
    // The new-pet offer: the check-in window and the HUD's pet-arrived button.
    classes.Add<PetCheckInWindow>();
    classes.Add<PetArrivedButtonWidget>();
    classes.Add<CardItemWidget>();
    classes.Add<CardNotification>();
    classes.Add<CollectionPanelBase>();
    classes.Add<CollectionPetsPanel>();
    classes.Add<CollectionVolunteersPanel>();
    classes.Add<CollectionVolunteerAvatar>();
    // Code that needs the concrete class can use the template form of GetPopupByType, which makes
    // the window if necessary and gives nullptr when it is of another class.
    classes.Add<CollectionWindow>();
    // The card chests: the shop's chest card, the chest window and the chest reward window.
    classes.Add<CardChestWidget>();
    classes.Add<CardChestWindow>();
    classes.Add<ChestRewardBase>();
    classes.Add<ChestReward_Card>();
    classes.Add<ChestReward_Currency>();
    classes.Add<ChestRewardContainer>();
    // The chest reward window is type 31 and the chest window type 32. The popup queue refuses
    // duplicates by type, so one request for each can wait side by side.
    classes.Add<ChestRewardWindow>();
    classes.Add<ShopBundleBar>();
    // The adoption pass, the piggy bank and the HUD group that advertises them.
    classes.Add<AdoptionPassWindow>();
    classes.Add<PassRewardItem>();
    classes.Add<AdoptionPassHudButtonWidget>();
    classes.Add<PiggyBankNotifyWidget>();
    classes.Add<MarketingButtonGroup>();
    classes.Add<OfferWithTimeButton>();
    // Like any window outside the queue's exception list, it holds back queued windows while its
    // panel is active.
    classes.Add<PiggyBankWindow>();
    // The shop window: its menu buttons, gem packs, manager cards and links.
    classes.Add<ShopWindow>();
    classes.Add<ShopMenuButton>();
    classes.Add<ShopMenuButtonGroup>();
    classes.Add<ShopIAPCurrencyWidget>();
    classes.Add<ShopManagerBar>();
    classes.Add<UIShopLink>();
    // The bundle offers: their views, the new-bundles window and the one-time confirmation.
    classes.Add<BundleTimer>();
    classes.Add<BundleRewardView>();
    classes.Add<BundlePromotion>();
    classes.Add<BundleViewContainer>();
    classes.Add<OneTimeBundleViewContainer>();
    classes.Add<TimeLimitedBundleViewContainer>();
    classes.Add<NewBundlesWindow>();
    // Separate from the general ConfirmWindow: the types are 51 and 46, so showing one neither
    // reuses nor replaces the other's window.
    classes.Add<OneTimeBundleConfirmWindow>();
}

}  // namespace Tessarn
