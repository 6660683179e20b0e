/*
 * Decides which window opens for a selected building, a selected employee sign, a hint request or
 * a research requirement, and which upgrade is selected in it. Selections first pass the input
 * lock, then the building's state and view type pick the construction window or a menu. Menus and
 * the construction window opened here get a close handler that returns the camera to its default
 * state. Hint requests open the menu first and then ask for the click hint; a research requirement
 * builds such a request for the management building and runs it through the same code.
 */
#include "game/world/buildings/BuildingSelectionService.h"

#include <utility>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "game/framework/services/Get.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/presentation/input/InputService.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progression/tutorial/HintClickService.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingRequestEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/ManagementBuilding.h"
#include "game/world/buildings/construction/BuildingConstructionArgs.h"
#include "game/world/buildings/management/ManagementWindow.h"
#include "game/world/buildings/menus/BaseBuildingMenu.h"
#include "game/world/buildings/menus/BuildingMenuArgs.h"
#include "game/world/buildings/views/BuildingView.h"

namespace Tessarn {

using PopupSystem::PopupManager;
using PopupSystem::PopupType;

void BuildingSelectionService::Init() {
    _input = Get::Service<InputService>();
    _hints = Get::Service<HintClickService>();
    _buildings = Get::Service<BuildingsSystem>();
    SubscribeOnView<EventBuildingViewSelection>(engine::Bind<&BuildingSelectionService::OnBuildingSelection>(this));
    SubscribeOnView<EventBuildingViewEmployeeSelection>(
        engine::Bind<&BuildingSelectionService::OnBuildingEmployeeSelection>(this));
    SubscribeOnView<EventRequestShowHintOnBuildingUpgrade>(
        engine::Bind<&BuildingSelectionService::OnShowHintOnBuildingUpgrade>(this));
    SubscribeOnView<EventChooseResearchAsRequirement>(
        engine::Bind<&BuildingSelectionService::OnChooseResearchRequirement>(this));
}

void BuildingSelectionService::OnChooseResearchRequirement(const EventChooseResearchAsRequirement& e) {
    OnChooseResearchAsRequirement(e.ResearchType);
}

bool BuildingSelectionService::PassesLock(const BuildingView& view, bool forceCamera) const {
    // A forced selection, or the lack of an input service, bypasses the lock.
    if (forceCamera || !_input || !_input->IsInputLocked()) return true;
    // While input is locked, an empty permitted id refuses every building; the explicit test also
    // stops it from matching a view whose own id is empty.
    return !_permittedBuildingId.empty() && _permittedBuildingId == view.BuildingId;
}

// This list has to match the cases of GetBuildingMenuType: a type added to only one of them would
// either report a menu that cannot be found or hide one that exists.
bool BuildingSelectionService::HasBuildingMenu(BuildingViewType type) {
    return type == BuildingViewType::Room || type == BuildingViewType::Service || type == BuildingViewType::Vault;
}

std::optional<PopupType> BuildingSelectionService::GetBuildingMenuType(BuildingViewType type) {
    switch (type) {
        case BuildingViewType::Room: return PopupType::RoomBuildingMenu;
        case BuildingViewType::Service: return PopupType::ServiceBuildingMenu;
        case BuildingViewType::Vault: return PopupType::VaultBuildingMenu;
        default:
            engine::Log::Error("Could not get building menu for type: {}", engine::EnumName(type));
            return std::nullopt;
    }
}

BaseBuildingMenu* BuildingSelectionService::GetBuildingMenu(BuildingViewType type) const {
    auto popupType = GetBuildingMenuType(type);
    auto* manager = PopupManager::Instance();
    if (!popupType || !manager) return nullptr;
    // The manager signals a missing window template by throwing. Turning that into null leaves
    // callers with a single failure to test for.
    try {
        return manager->GetPopupByType<BaseBuildingMenu>(*popupType);
    } catch (const std::out_of_range&) {
        engine::Log::Error("[BuildingSelection] No template for the window {}", engine::EnumName(*popupType));
        return nullptr;
    }
}

void BuildingSelectionService::WatchClose(PopupSystem::IPopup& popup) {
    // A menu shown again while open keeps one close handler, not two.
    popup.OnClosePopup().Remove<&BuildingSelectionService::OnClosePopup>(this);
    popup.OnClosePopup().Add<&BuildingSelectionService::OnClosePopup>(this);
}

void BuildingSelectionService::OnClosePopup(PopupType type) {
    // The handler detaches itself on closing, so every later opening has to go through WatchClose
    // again or the camera will not return.
    if (auto* manager = PopupManager::Instance())
        if (auto* popup = manager->FindMade(type)) popup->OnClosePopup().Remove<&BuildingSelectionService::OnClosePopup>(this);
    if (auto* camera = GameCamera::Instance()) camera->SwitchToDefaultState(false);
}

BaseBuildingMenu* BuildingSelectionService::ShowBuildingMenu(const engine::Shared<BuildingViewOrigin>& origin,
                                                             BuildingView* view, std::optional<glm::vec3> tapPosition) {
    if (!origin || !view) return nullptr;
    auto* menu = GetBuildingMenu(origin->BuildingViewType());
    if (!menu) return nullptr;
    // Show comes before the selection because its arguments carry the view whose upgrades the menu
    // is to select from.
    menu->Show(PopupSystem::PopupArgs(BuildingMenuArgs{.View = view, .OpenEmployeesPanel = false}));
    menu->SelectFirstOrNearTapUpgrade(tapPosition);
    WatchClose(*menu);
    return menu;
}

PopupSystem::IPopup* BuildingSelectionService::ShowConstructionMenu(const engine::Shared<BuildingViewOrigin>& origin) {
    auto* manager = PopupManager::Instance();
    if (!manager || !origin) return nullptr;
    try {
        auto& popup = manager->GetPopupByType(PopupType::BuildingConstructionWindow);
        popup.Show(PopupSystem::PopupArgs(BuildingConstructionArgs{.Origin = origin}));
        WatchClose(popup);
        return &popup;
    } catch (const std::out_of_range&) {
        engine::Log::Error("[BuildingSelection] No template for the window BuildingConstructionWindow");
        return nullptr;
    }
}

void BuildingSelectionService::OpenOrSwitchToManagementBuildTab() {
    auto* manager = PopupManager::Instance();
    if (!manager) return;
    try {
        // An open window is only switched: showing it again would not run its late step, which
        // is where a freshly opened window turns its tab on.
        if (manager->IsPopupShowed(PopupType::ManagementWindow)) {
            if (auto* window = manager->GetPopupByType<ManagementWindow>(PopupType::ManagementWindow))
                window->SwitchToToggle(ManagemenWindowTab::Build);
            return;
        }
        // A closed window receives the tab as its argument instead of being switched afterwards.
        manager->ShowPopup(PopupType::ManagementWindow, PopupSystem::PopupArgs(ManagemenWindowTab::Build));
    } catch (const std::out_of_range&) {
        engine::Log::Error("[BuildingSelection] No template for the window ManagementWindow");
    }
}

void BuildingSelectionService::OnBuildingSelection(const EventBuildingViewSelection& e) {
    auto* view = e.View.TryGet();
    if (!view || !PassesLock(*view, e.ForceCamera)) return;
    auto origin = view->Origin();
    if (!origin) return;
    // The parking area has no menu: a tap on it is a player's ordinary tap, not a fault to log.
    if (origin->BuildingViewType() == BuildingViewType::Parking) return;
    // Swapped out first: an action may select again or add a new one-shot action.
    auto actions = std::exchange(_onNextSelection, {});
    // The actions run before any window opens, and also for a closed building, for which the
    // switch below opens nothing. Selections that returned earlier, such as a refused or parking
    // one, leave them queued for the next.
    for (auto& action : actions)
        if (action) action();
    switch (origin->State.Value()) {
        case BuildingState::Constructing:
            // At level 0 the running construction is the purchase itself, so only the construction
            // window makes sense. A building going from level 2 to 3 is already in use and keeps
            // its normal menu.
            if (origin->CurrentBuildingLevel.Value() <= 0)
                ShowConstructionMenu(origin);
            else
                ShowBuildingMenu(origin, view, e.TapPosition);
            break;
        case BuildingState::Open: ShowBuildingMenu(origin, view, e.TapPosition); break;
        default: break;
    }
}

void BuildingSelectionService::OnBuildingEmployeeSelection(const EventBuildingViewEmployeeSelection& e) {
    auto* view = e.View.TryGet();
    if (!view || !PassesLock(*view, e.ForceCamera)) return;
    // Only service buildings have an employees panel to open; a selection on any other kind, or on
    // a view without an origin, is ignored.
    if (!dynamic_cast<ServiceBuildingViewOrigin*>(view->Origin().TryGet())) return;
    auto* menu = GetBuildingMenu(BuildingViewType::Service);
    if (!menu) return;
    menu->Show(PopupSystem::PopupArgs(BuildingMenuArgs{.View = view, .OpenEmployeesPanel = true}));
    menu->SelectFirstOrNearTapUpgrade(std::nullopt);
    WatchClose(*menu);
}

// BuyUpgrade with the postfix "Room" gives "BuyUpgrade_Room", BuyUpgrade alone gives "BuyUpgrade",
// and None with "Room" gives "Room".
std::string BuildingSelectionService::HintId(HintClickElementType type, const std::string& postfix) {
    if (type == HintClickElementType::None) return postfix;
    std::string id(engine::EnumName(type));
    if (!postfix.empty()) id += "_" + postfix;
    return id;
}

// The request has two parts: opening a building's menu, skipped when no building id is given, and
// showing the hint, skipped for Disabled. Either can be used without the other.
void BuildingSelectionService::OnShowHintOnBuildingUpgrade(const EventRequestShowHintOnBuildingUpgrade& e) {
    if (!e.BuildingId.empty()) {
        engine::Ref<BuildingView> viewRef;
        ViewCommonVars::Current().BuildingViews.TryGetValue(e.BuildingId, viewRef);
        auto* view = viewRef.TryGet();
        // Views register a little after a load: until then the hint still shows, with no menu under it.
        if (view && view->Origin()) {
            auto* menu = GetBuildingMenu(view->Origin()->BuildingViewType());
            // When the building is known but its menu cannot be had, the hint is dropped too,
            // unlike the case of a view that has not registered yet.
            if (!menu) return;
            WatchClose(*menu);
            menu->Show(PopupSystem::PopupArgs(BuildingMenuArgs{.View = view, .OpenEmployeesPanel = e.ShowHirePanel}));
            // A named upgrade takes precedence; without one the menu falls back to its default
            // selection, as no tap position is known.
            if (!e.UpgradeId.empty())
                menu->SelectUpgradeById(e.UpgradeId);
            else
                menu->SelectFirstOrNearTapUpgrade(std::nullopt);
        }
    }
    if (e.HintElementType == HintClickElementType::Disabled) return;
    // The build tab is brought up before the hint is requested, so the window is already on its
    // way when the hint looks for its element.
    if (e.HintElementType == HintClickElementType::BuyBuilding) OpenOrSwitchToManagementBuildTab();
    if (_hints) _hints->ShowClickHint(HintId(e.HintElementType, e.HintElementPostfix));
}

void BuildingSelectionService::OnChooseResearchAsRequirement(ResearchType type) {
    // An open service menu is put away first so that it does not stay up alongside the management
    // building's menu.
    if (auto* manager = PopupManager::Instance())
        if (manager->FindMade(PopupType::ServiceBuildingMenu)) manager->HidePopupByType(PopupType::ServiceBuildingMenu);
    auto management = _buildings ? _buildings->GetBuildingOfType<ManagementBuilding>() : nullptr;
    // Dereferencing _buildings needs no test of its own here: management can only be set when
    // _buildings was not null.
    BuildingView* view = management ? _buildings->GetBuildingViewById(management->BuildingId) : nullptr;
    if (!management || !view) {
        engine::Log::Error("[BuildingSelection] No management building to show the research {}", engine::EnumName(type));
        return;
    }
    ShowBuildingMenu(view->Origin(), view, std::nullopt);
    const std::string researchId = management->GetResearchUpgradeId(type);
    PublishOnView(EventActivateBuildingUpgradePanel{.UpgradeId = researchId});
    // The handler is called directly rather than through the bus. It shows the same menu a second
    // time, selects the research's upgrade by id and asks for the hint "BuyUpgrade_Room";
    // WatchClose keeps this repeat from adding a second close handler.
    OnShowHintOnBuildingUpgrade(EventRequestShowHintOnBuildingUpgrade{.BuildingId = management->BuildingId,
                                                                      .UpgradeId = researchId,
                                                                      .HintElementType = HintClickElementType::BuyUpgrade,
                                                                      .HintElementPostfix = "Room"});
}

}  // namespace Tessarn
