#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/presentation/windows/PopupType.h"
#include "game/progression/tutorial/TutorialElementType.h"
#include "game/world/buildings/BuildingTypes.h"
#include "game/world/buildings/BuildingViewOrigin.h"

namespace Tessarn {

class BuildingView;
class BuildingsSystem;
class HintClickService;
class InputService;
class BaseBuildingMenu;
struct EventBuildingViewSelection;
struct EventBuildingViewEmployeeSelection;
struct EventRequestShowHintOnBuildingUpgrade;
struct EventChooseResearchAsRequirement;
namespace PopupSystem {
class IPopup;
}

/// Turns a tapped building, a tapped volunteer sign or a hint request into the right window: the
/// construction window of a building being bought, or the menu of the building's view type.
/// While the tutorial locks input only the building it permits can be selected.
class BuildingSelectionService : public Service {
public:
    void Init() override;

    /// The one building that may be selected while input is locked; empty clears it.
    void SetPermittedBuilding(const std::string& buildingId) { _permittedBuildingId = buildingId; }
    const std::string& PermittedBuildingId() const { return _permittedBuildingId; }
    /// One-shot actions run at the next successful building selection.
    void AddOnNextSelection(std::function<void()> action) { _onNextSelection.push_back(std::move(action)); }

    /// Opens the construction window of a building just bought.
    PopupSystem::IPopup* ShowConstructionMenu(const engine::Shared<BuildingViewOrigin>& origin);
    /// Opens the building's menu with the upgrade nearest the tap (or the level-up) selected.
    BaseBuildingMenu* ShowBuildingMenu(const engine::Shared<BuildingViewOrigin>& origin, BuildingView* view,
                                       std::optional<glm::vec3> tapPosition);
    /// The menu window of a view type; none (logged) for the kinds without a menu.
    static std::optional<PopupSystem::PopupType> GetBuildingMenuType(BuildingViewType type);
    /// Whether buildings of this view type have a menu at all (parking has none); logs nothing.
    static bool HasBuildingMenu(BuildingViewType type);
    BaseBuildingMenu* GetBuildingMenu(BuildingViewType type) const;
    void OpenOrSwitchToManagementBuildTab();

    /// The hint id a request points at: the postfix alone for `None`, else the type's name with
    /// "_" and the postfix when there is one.
    static std::string HintId(HintClickElementType type, const std::string& postfix);

    void OnBuildingSelection(const EventBuildingViewSelection& e);
    void OnBuildingEmployeeSelection(const EventBuildingViewEmployeeSelection& e);
    void OnShowHintOnBuildingUpgrade(const EventRequestShowHintOnBuildingUpgrade& e);
    /// A requirement line asked for a research: the management building's menu opens on it.
    void OnChooseResearchAsRequirement(ResearchType type);

private:
    void OnChooseResearchRequirement(const EventChooseResearchAsRequirement& e);
    bool PassesLock(const BuildingView& view, bool forceCamera) const;
    void WatchClose(PopupSystem::IPopup& popup);
    void OnClosePopup(PopupSystem::PopupType type);

    InputService* _input = nullptr;
    HintClickService* _hints = nullptr;
    BuildingsSystem* _buildings = nullptr;
    std::string _permittedBuildingId;
    std::vector<std::function<void()>> _onNextSelection;
};

}  // namespace Tessarn
