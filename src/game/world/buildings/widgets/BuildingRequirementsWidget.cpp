/*
 * Fills one line with the building or the research that must first reach a level, and turns a tap
 * on it into an event on ViewEventBus. Set and SetResearch are the two ways in, and both begin
 * with ClearOldData, so the target and tap handler of the earlier form are gone before new ones go
 * in. The handlers carry no data of their own: they read the stored target when the tap comes. A
 * form without a target hides the root and leaves the button unbound.
 */
#include "game/world/buildings/widgets/BuildingRequirementsWidget.h"

#include "engine/core/Application.h"
#include "engine/core/Enum.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/presentation/localization/Lang.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/world/buildings/BuildingHintEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/ManagementBuilding.h"

namespace Tessarn {

void BuildingRequirementsWidget::Describe(engine::ClassBuilder<BuildingRequirementsWidget>& c) {
    c.Field<&BuildingRequirementsWidget::_root>("_root")
        .Field<&BuildingRequirementsWidget::_descriptionText>("_descriptionText")
        .Field<&BuildingRequirementsWidget::_button>("_button");
}

// Removes both handlers, because the widget keeps no record of which form it showed last.
// `_buildingViewType` keeps its old value; it is read in OnBuildingTapped alone, which is unbound
// here.
void BuildingRequirementsWidget::ClearOldData() {
    _requiredBuildingId.clear();
    _requiredResearchType = ResearchType::None;
    if (auto* button = _button.TryGet()) {
        button->OnClick.Remove(engine::Bind<&BuildingRequirementsWidget::OnBuildingTapped>(this));
        button->OnClick.Remove(engine::Bind<&BuildingRequirementsWidget::OnResearchTapped>(this));
    }
}

void BuildingRequirementsWidget::Set(const std::string& localizeId, std::int32_t level, const std::string& buildingId,
                                     Tessarn::BuildingViewType buildingViewType) {
    ClearOldData();
    // Stored after the clear, which would otherwise wipe it.
    _requiredBuildingId = buildingId;
    _buildingViewType = buildingViewType;
    // The name decides whether the line shows, not the building id. Returning here leaves a hidden
    // line with no tap.
    if (localizeId.empty()) {
        Show(false);
        return;
    }
    Show(true);
    // The name goes in first and the level second, so the localized text has to take its arguments
    // in that order.
    if (auto* label = _descriptionText.TryGet())
        LocalizationUtils::Current().SetLocalizeText(
            *label, {.Key = TextKey(ESheet::Interface, "BuildingMenu.Requirements"),
                     .ESheet = ESheet::Interface,
                     .SubArray = std::vector<Utils::FormatArg>{Lang::Get(localizeId, ESheet::Buildings),
                                                               std::int64_t{level}}});
    if (auto* button = _button.TryGet())
        button->OnClick.Add(engine::Bind<&BuildingRequirementsWidget::OnBuildingTapped>(this));
}

void BuildingRequirementsWidget::SetResearch(Tessarn::ResearchType researchType, std::int32_t level) {
    ClearOldData();
    _requiredResearchType = researchType;
    // `None` has already been stored by now, the same value ClearOldData leaves, so a hidden line
    // holds no research.
    if (researchType == ResearchType::None) {
        Show(false);
        return;
    }
    Show(true);
    if (auto* label = _descriptionText.TryGet())
        LocalizationUtils::Current().SetLocalizeText(
            *label, {.Key = TextKey(ESheet::Interface, "BuildingMenu.ResearchRequirements"),
                     .ESheet = ESheet::Interface,
                     .SubArray = std::vector<Utils::FormatArg>{ResearchName(researchType), std::int64_t{level}}});
    if (auto* button = _button.TryGet())
        button->OnClick.Add(engine::Bind<&BuildingRequirementsWidget::OnResearchTapped>(this));
}

// Falls back in steps: no buildings service, no management building and an empty key all end in an
// empty `key`, which selects the enum's own name.
std::string BuildingRequirementsWidget::ResearchName(Tessarn::ResearchType researchType) {
    auto* buildings = Get::Service<BuildingsSystem>();
    auto management = buildings ? buildings->GetBuildingOfType<ManagementBuilding>() : engine::Shared<ManagementBuilding>{};
    const std::string key = management ? management->GetResearchLocKey(researchType) : std::string{};
    // Without a key the line still says which research it wants.
    return key.empty() ? engine::EnumName(researchType) : Lang::Get(key, ESheet::BuildingUpgrades);
}

void BuildingRequirementsWidget::OnDestroy() {
    // During application shutdown the button is left alone; otherwise the handlers bound to this
    // widget must go before it does.
    if (engine::Application::Exists()) ClearOldData();
}

void BuildingRequirementsWidget::Show(bool shown) {
    if (auto* root = _root.TryGet()) root->SetActive(shown);
}

void BuildingRequirementsWidget::OnBuildingTapped() {
    ViewEventBus::Publish(
        EventChooseBuildingAsRequirement{.BuildingId = _requiredBuildingId, .BuildingViewType = _buildingViewType});
}

void BuildingRequirementsWidget::OnResearchTapped() {
    ViewEventBus::Publish(EventChooseResearchAsRequirement{.ResearchType = _requiredResearchType});
}

}  // namespace Tessarn
