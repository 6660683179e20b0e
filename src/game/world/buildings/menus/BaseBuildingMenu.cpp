/*
 * Runs the menu of one building: it takes the BuildingView from the popup arguments, follows that
 * building's income stat, and turns taps, ids and swipes into widget selections or a request for
 * another building. OnShow leads to SetBase, which fills the name labels, hands the view to the
 * upgrades panel and starts listening to the stats; OnHide and the destructor end the listening
 * through Unsubscribe. The static index helpers rely on the widget order the panel builds, with
 * the building first and its upgrades after it.
 */
#include "game/world/buildings/menus/BaseBuildingMenu.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/presentation/hud/IngameHud.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/menus/BuildingMenuArgs.h"
#include "game/world/buildings/menus/BuildingUpgradesPanel.h"
#include "game/world/buildings/menus/CheatBuildingUpgradeWidget.h"
#include "game/world/buildings/views/BuildingUpgradeView.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/buildings/widgets/BuildingStatsPanel.h"

namespace Tessarn {

namespace {

// Gives null when there is no popup manager or when FindMade yields no IngameHud, so OnShow and
// OnHide test the result before blocking or unblocking panels.
PopupSystem::IngameHud* Hud() {
    auto* manager = PopupSystem::PopupManager::Instance();
    return manager ? dynamic_cast<PopupSystem::IngameHud*>(manager->FindMade(PopupSystem::PopupType::IngameHud)) : nullptr;
}

}  // namespace

void BuildingNameSetter::Describe(engine::ClassBuilder<BuildingNameSetter>& c) {
    c.Field<&BuildingNameSetter::_names>("_names");
}

void BuildingNameSetter::Set(const BuildingViewOrigin& origin) {
    for (auto& name : _names)
        if (auto* label = name.TryGet())
            LocalizationUtils::Current().SetLocalizeText(*label, {.Key = origin.LocalizeId, .ESheet = ESheet::Buildings});
}

void BaseBuildingMenu::Describe(engine::ClassBuilder<BaseBuildingMenu>& c) {
    c.Field<&BaseBuildingMenu::_buildingName>("_buildingName")
        .Field<&BaseBuildingMenu::_incomeText>("_incomeText")
        .Field<&BaseBuildingMenu::_upgradesPanel>("_upgradesPanel")
        .Field<&BaseBuildingMenu::_cheatBuildingUpgradeWidget>("_cheatBuildingUpgradeWidget")
        .Field<&BaseBuildingMenu::_additionalUiElements>("_additionalUiElements")
        .Operation<&BaseBuildingMenu::HandleCloseButton>("HandleCloseButton");
}

// The stats hold a delegate to this object, and removing it here covers a menu destroyed without
// OnHide. Called from a destructor, the virtual Unsubscribe resolves to this class's version, not
// to an override.
BaseBuildingMenu::~BaseBuildingMenu() { Unsubscribe(); }

void BaseBuildingMenu::OnShow(const PopupSystem::PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    if (auto* hud = Hud()) hud->BlockSecondaryPanels(this);
    for (auto& element : _additionalUiElements)
        if (auto* view = element.TryGet()) view->Owner().SetActive(true);
    if (auto* cheat = _cheatBuildingUpgradeWidget.TryGet()) cheat->Owner().SetActive(false);
    // The pointer form of any_cast gives null instead of throwing when the arguments are empty or
    // hold another type. Wrong arguments and a view that is already gone therefore both end in the
    // logged return, with no building bound.
    const auto* menuArgs = std::any_cast<BuildingMenuArgs>(&args);
    BuildingView* view = menuArgs ? menuArgs->View.TryGet() : nullptr;
    if (!view) {
        engine::Log::Error("Args cannot be null. should pass BuildingView");
        return;
    }
    SetBase(*view);
}

void BaseBuildingMenu::SetBase(BuildingView& view) {
    // Shown again while open (the swipe, a hint): the previous binding goes first.
    Unsubscribe();
    _buildingView = &view;
    auto origin = view.Origin();
    if (!origin) {
        engine::Log::Error("Building view origin == null: building {}", view.BuildingId);
        return;
    }
    _buildingName.Set(*origin);
    if (auto* panel = _upgradesPanel.TryGet()) panel->Set(view);
    // Kept apart from the view so that Unsubscribe removes the delegate from the very object it
    // was added to, even if _buildingView is empty or points elsewhere by then.
    _statsOrigin = origin;
    origin->Stats.KeyModified.Add<&BaseBuildingMenu::RefreshStat>(this);
    // The label is filled once by hand from the current value, before any change arrives. A
    // building with no Income entry leaves this at 0, and RefreshStat then hides the line.
    float income = 0;
    origin->Stats.TryGetValue(BuildingStatType::Income, income);
    RefreshStat(BuildingStatType::Income, income);
    if (auto* cheat = _cheatBuildingUpgradeWidget.TryGet()) cheat->SetBuildingId(view.BuildingId);
}

// SetBase passes the id on later binds; this call covers a building that was bound before the
// widget was attached.
void BaseBuildingMenu::AttachCheatWidget(CheatBuildingUpgradeWidget& widget) {
    _cheatBuildingUpgradeWidget = engine::Ref<CheatBuildingUpgradeWidget>(&widget);
    if (auto* view = View()) widget.SetBuildingId(view->BuildingId);
}

// Clearing _statsOrigin makes a repeated call do nothing, which matters because SetBase, OnHide
// and the destructor may each run it for the same binding.
void BaseBuildingMenu::Unsubscribe() {
    if (_statsOrigin) _statsOrigin->Stats.KeyModified.Remove<&BaseBuildingMenu::RefreshStat>(this);
    _statsOrigin = nullptr;
}

void BaseBuildingMenu::OnHide() {
    AbstractPopupBase::OnHide();
    Unsubscribe();
    // A closed menu follows no building's stats.
    std::vector<BuildingStatsPanel*> stats;
    Owner().GetComponentsInChildren(stats, true);
    for (auto* panel : stats) panel->Unsubscribe();
    if (auto* hud = Hud()) hud->UnblockSecondaryPanels(this);
    for (auto& element : _additionalUiElements)
        if (auto* view = element.TryGet()) view->Owner().SetActive(false);
}

float BaseBuildingMenu::IncomePerHour(float income, float divider) {
    // Written as a negated comparison so that NaN is caught too; a plain test for 0 or less would
    // let it through to the division. fabs drops the sign: with a divider of 24, both 240 and -240
    // give 10.
    if (!(divider > 0)) {
        engine::Log::Error("[BuildingMenu] PassiveIncomeDivider is {}: the income is shown per day", divider);
        return std::fabs(income);
    }
    return std::fabs(income / divider);
}

void BaseBuildingMenu::RefreshStat(const BuildingStatType& statType, const float& value) {
    auto* label = _incomeText.TryGet();
    if (statType != BuildingStatType::Income || !label) return;
    const auto* settings = Get::Settings();
    const float divider = settings ? settings->Economy.PassiveIncomeDivider : 24.0f;
    // The visibility test below works on the rounded figure. With a divider of 24, an income of 11
    // gives about 0.46, rounds to 0 and hides the line, while 12 gives 0.5, which std::round takes
    // up to 1, so the line stays.
    const double perHour = IncomePerHour(value, divider);
    // A building that earns nothing (the vault, the office) shows no income line rather than "+0".
    label->Owner().SetActive(std::round(perHour) >= 1);
    LocalizationUtils::Current().SetLocalizeText(
        *label, {.Key = "PerHour", .ESheet = ESheet::Common, .SubArray = std::vector<Utils::FormatArg>{perHour}});
}

std::int32_t BaseBuildingMenu::NearestUpgradeWidgetIndex(const BuildingViewOrigin& origin, const BuildingView& view,
                                                         std::optional<glm::vec3> tapPosition) {
    if (!tapPosition) return 0;
    std::int32_t best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    std::int32_t index = 0;
    for (const auto& [id, level] : origin.Upgrades.Entries()) {
        // Counted before the filters below, because a skipped upgrade still has a widget. If the
        // second of three upgrades is skipped and the third is nearest, the result is 3, which is
        // the third upgrade's place after the building at 0.
        ++index;
        auto levels = origin.UpgradeLevels.find(id);
        if (levels == origin.UpgradeLevels.end() || levels->second.empty() || !levels->second.front()) continue;
        // The currency of the first level decides for the whole upgrade, whatever its later levels
        // cost.
        if (levels->second.front()->Info.CurrencyType != CurrencyType::Soft) continue;
        // The level is the number of steps taken, so a level equal to the number of records leaves
        // nothing to buy.
        if (level >= static_cast<std::int32_t>(levels->second.size())) continue;
        auto* upgradeView = view.GetUpgradeView(id);
        if (!upgradeView) continue;
        const float distance = glm::distance(*tapPosition, upgradeView->GetTransform().Position());
        // Ties keep the earlier upgrade.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = index;
        }
    }
    return best;
}

std::optional<std::int32_t> BaseBuildingMenu::UpgradeWidgetIndex(const BuildingViewOrigin& origin, const std::string& id) {
    if (id == origin.BuildingId) return 0;
    std::int32_t index = 0;
    for (const auto& [upgradeId, level] : origin.Upgrades.Entries()) {
        (void)level;
        ++index;
        if (upgradeId == id) return index;
    }
    return std::nullopt;
}

// The panel must have been bound first: SelectUpgradeAt ignores an index outside the widgets it
// holds.
void BaseBuildingMenu::SelectFirstOrNearTapUpgrade(std::optional<glm::vec3> tapPosition) {
    auto* view = View();
    auto* panel = UpgradesPanel();
    if (!view || !view->Origin() || !panel) return;
    panel->SelectUpgradeAt(NearestUpgradeWidgetIndex(*view->Origin(), *view, tapPosition));
}

void BaseBuildingMenu::SelectUpgradeById(const std::string& upgradeId) {
    auto* view = View();
    auto* panel = UpgradesPanel();
    if (!view || !view->Origin() || !panel) return;
    if (auto index = UpgradeWidgetIndex(*view->Origin(), upgradeId)) panel->SelectUpgradeAt(*index);
}

void BaseBuildingMenu::RefreshBuildingUpgradesPanel() {
    if (auto* panel = UpgradesPanel()) panel->UpdateAll();
}

std::optional<std::int32_t> BaseBuildingMenu::SwitchIndex(std::int32_t current, std::int32_t count, std::int32_t direction,
                                                          bool inverse) {
    if (count <= 0) return std::nullopt;
    // With three entries, a step of +1 from 2 gives 3 and wraps to 0, and a step of -1 from 0
    // wraps to 2. A current of -1, which SwitchBuilding passes when the shown building is not in
    // the list, leads to 0 going forward and to the last entry going back.
    std::int32_t next = inverse ? current - direction : current + direction;
    if (next < 0) next = count - 1;
    if (next >= count) next = 0;
    return next;
}

void BaseBuildingMenu::SwitchBuilding(int direction) {
    auto* current = View();
    if (!current || !current->Origin()) return;
    const auto& self = *current->Origin();
    std::vector<BuildingView*> sameKind;
    std::int32_t index = -1;
    for (const auto& [id, ref] : ViewCommonVars::Current().BuildingViews.Entries()) {
        (void)id;
        auto* view = ref.TryGet();
        if (!view || !view->Origin()) continue;
        const auto& origin = *view->Origin();
        // Kind is judged by comparing the typeid of the two origins, not by an id or a view type.
        if (typeid(origin) != typeid(self) || origin.State.Value() != BuildingState::Open) continue;
        if (view == current) index = static_cast<std::int32_t>(sameKind.size());
        sameKind.push_back(view);
    }
    auto next = SwitchIndex(index, static_cast<std::int32_t>(sameKind.size()), direction,
                            ViewCommonVars::Current().InverseSwitchBuilding);
    if (!next) return;
    // When the shown building is the only open one of its kind, the step wraps back to it and the
    // event selects it again.
    ViewEventBus::Publish(EventBuildingViewSelection{.View = sameKind[static_cast<std::size_t>(*next)], .ForceCamera = true});
}

}  // namespace Tessarn
