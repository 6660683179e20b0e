/*
 * Enters the HUD window, its widgets, the counters, quest views and badges into the engine's class
 * registry, so that templates can refer to them by class. It is one flat list of Add calls on the
 * registry the caller passes in, and it keeps no state of its own. The includes above supply the
 * class definitions that the calls are instantiated with.
 */
#include "game/presentation/hud/HudClasses.h"

#include "engine/core/Reflect.h"
#include "game/ads/offers/OfferButtonsGroup.h"
#include "game/economy/widgets/CurrencyRewardDisplayWidget.h"
#include "game/economy/income/WorldIncomeAnimationsContainer.h"
#include "game/economy/widgets/CurrencyWidget.h"
#include "game/economy/widgets/HudCurrencyPanel.h"
#include "game/presentation/badges/BadgeNotification.h"
#include "game/presentation/badges/UINotificationBar.h"
#include "game/presentation/hud/DailyBalanceWidget.h"
#include "game/presentation/hud/EcoNotificationsGroupWidget.h"
#include "game/presentation/hud/GameTimeWidget.h"
#include "game/presentation/hud/HudProgressWidgetsGroup.h"
#include "game/presentation/hud/IncomePerHourWidget.h"
#include "game/presentation/hud/InfoLineWidget.h"
#include "game/presentation/hud/IngameHud.h"
#include "game/presentation/hud/MajorNotificationsGroupWidget.h"
#include "game/progression/passes/PiggyBankButtonWidget.h"
#include "game/progression/quests/QuestHudWidget.h"
#include "game/progression/quests/QuestHudWidgetContainer.h"
#include "game/progression/quests/QuestInfoWindow.h"
#include "game/world/buildings/construction/ConstructInProgressHudWidget.h"
#include "game/world/buildings/construction/InProgressHudWidget.h"
#include "game/world/buildings/research/ResearchInProgressHudWidget.h"
#include "game/world/buildings/widgets/BuildingRequirementsWidget.h"
#include "game/world/buildings/widgets/BuildingStatWidget.h"
#include "game/world/buildings/widgets/BuildingStates.h"
#include "game/world/buildings/widgets/BuildingStatsPanel.h"
#include "game/world/buildings/widgets/EnergyWidget.h"
#include "game/world/buildings/widgets/UpgradeButton.h"
#include "game/world/buildings/widgets/UpgradeProgressView.h"
#include "game/world/locations/LocationStarsWidget.h"

namespace Tessarn {

// A new HUD component that a template names needs its header included above and an Add line here.
// The function only fills the registry; no widget is created by it.
void RegisterHudClasses(engine::ClassRegistry& classes) {
    // This window and QuestInfoWindow further down live in the nested PopupSystem namespace, hence
    // the qualified names.
    classes.Add<PopupSystem::IngameHud>();
    classes.Add<HudCurrencyPanel>();
    classes.Add<CurrencyWidget>();
    classes.Add<CurrencyRewardDisplayWidget>();
    classes.Add<GameTimeWidget>();
    classes.Add<DailyBalanceWidget>();
    classes.Add<IncomePerHourWidget>();
    // Its instances come from a pool: EcoNotificationsGroupWidget takes these lines from a
    // ViewPool built on a template path, so the line's class has to be known as well as the
    // group's.
    classes.Add<InfoLineWidget>();
    classes.Add<WorldIncomeAnimationsContainer>();
    classes.Add<EcoNotificationsGroupWidget>();
    classes.Add<MajorNotificationsGroupWidget>();
    classes.Add<HudProgressWidgetsGroup>();
    classes.Add<InProgressHudWidget>();
    // This class and the construction one below are the item types of the two pools in
    // HudProgressWidgetsGroup, which creates its rows from templates.
    classes.Add<ResearchInProgressHudWidget>();
    classes.Add<ConstructInProgressHudWidget>();
    classes.Add<EnergyWidget>();
    classes.Add<UpgradeButton>();
    classes.Add<UpgradeProgressView>();
    classes.Add<BuildingStatWidget>();
    classes.Add<BuildingStatsPanel>();
    classes.Add<BuildingRequirementsWidget>();
    classes.Add<BuildingUpgradesProgressStatus>();
    classes.Add<AvailableBuildingState>();
    classes.Add<PurchasedBuildingState>();
    classes.Add<PiggyBankButtonWidget>();
    classes.Add<QuestHudWidgetContainer>();
    classes.Add<QuestHudWidget>();
    classes.Add<PopupSystem::QuestInfoWindow>();
    classes.Add<BadgeNotification>();
    classes.Add<UINotificationBar>();
    classes.Add<UINotificationAnimationHelper>();
    classes.Add<ManagementButtonVfxActivator>();
    classes.Add<OfferButtonsGroup>();
    classes.Add<LocationStarsWidget>();
}

}  // namespace Tessarn
