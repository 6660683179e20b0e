/*
 * Runs the always-open HUD window: it follows the current location's name, turns button clicks
 * into window requests, and switches secondary panels and tutorial parts on and off. The location
 * listener lives from OnShow to OnHide or OnDestroy, with _listensToLocation as the one record of
 * whether it is attached. Clicks open windows directly through PopupManager, except for the shop,
 * which is requested by an event on ViewEventBus. Secondary panels are governed by a set of
 * blockers: the first one hides them and they return when the set runs empty. Scene references are
 * resolved at the moment of use, so a part that is not there is skipped.
 */
#include "game/presentation/hud/IngameHud.h"

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/widgets/HudCurrencyPanel.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progression/passes/PiggyBankButtonWidget.h"
#include "game/progression/quests/QuestHudWidgetContainer.h"
#include "game/progression/tutorial/TutorialElement.h"
#include "game/shop/window/ShopEvents.h"

namespace Tessarn::PopupSystem {

void IngameHud::Describe(engine::ClassBuilder<IngameHud>& c) {
    c.Field<&IngameHud::CurrencySoftRewardPoint>("CurrencySoftRewardPoint")
        .Field<&IngameHud::CurrencyHardRewardPoint>("CurrencyHardRewardPoint")
        .Field<&IngameHud::CurrencyVolunteerRewardPoint>("CurrencyVolunteerRewardPoint")
        .Field<&IngameHud::CurrencyPanel>("CurrencyPanel")
        .Field<&IngameHud::_secondaryPanels>("_secondaryPanels")
        .Field<&IngameHud::_piggyBankButton>("_piggyBankButton")
        .Field<&IngameHud::_questsContainer>("_questsContainer")
        .Field<&IngameHud::_shopButton>("_shopButton")
        .Field<&IngameHud::_settingsButton>("_settingsButton")
        .Field<&IngameHud::_mapButton>("_mapButton")
        .Field<&IngameHud::_buildButton>("_buildButton")
        .Field<&IngameHud::_locationNameText>("_locationNameText")
        .Field<&IngameHud::_tutorHudContent>("_tutorHudContent")
        .Field<&IngameHud::_tutorialBlocker>("_tutorialBlocker");
}

// ---- Showing ----

void IngameHud::OnShow(const PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    // OnShow may run again without an OnHide between; the flag keeps a second listener from being
    // added, which a single RemoveListener might not undo.
    if (!_listensToLocation) {
        _listensToLocation = true;
        Get::ViewVars().CurrentLocationId.AddListener(engine::Bind<&IngameHud::OnLocationChanged>(this), true);
    }
    // Each showing starts with the blocker off, whatever state the last tutorial step left it in.
    EnableTutorialBlocker(false);
}

void IngameHud::OnHide() {
    AbstractPopupBase::OnHide();
    StopListeningToLocation();
}

// Covers a window destroyed without being hidden first. After a normal OnHide the flag is already
// false and the call does nothing.
void IngameHud::OnDestroy() {
    StopListeningToLocation();
    AbstractPopupBase::OnDestroy();
}

// Can be called any number of times: just the first call after a subscription reaches
// RemoveListener.
void IngameHud::StopListeningToLocation() {
    if (!_listensToLocation) return;
    _listensToLocation = false;
    // During shutdown the application may be gone before this window, and the view variables must
    // not be asked for then. The flag is cleared before this check, so the window counts as
    // detached either way.
    if (!engine::Application::Exists()) return;
    Get::ViewVars().CurrentLocationId.RemoveListener(engine::Bind<&IngameHud::OnLocationChanged>(this));
}

// Receives the new location id, or no value while no location is loaded. The label is looked up on
// each call because it may be gone by the time of a change.
void IngameHud::OnLocationChanged(const std::optional<std::string>& locationId) {
    auto* label = _locationNameText.TryGet();
    if (!label) return;
    auto& texts = LocalizationUtils::Current();
    if (!locationId) {
        // Between an unload and the next load there is no name to show.
        texts.RemoveLocalizeText(*label);
        label->SetText("");
        return;
    }
    // The label gets a key, not a finished text: for the id "Farm" it is "Farm.Name" in the
    // Locations sheet.
    texts.SetLocalizeText(*label, LocalizationPair{.Key = *locationId + ".Name", .ESheet = ESheet::Locations});
}

// ---- Buttons ----

void IngameHud::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    MapButton(_shopButton.TryGet(), engine::Bind<&IngameHud::OnShopButton>(this));
    MapButton(_settingsButton.TryGet(), engine::Bind<&IngameHud::OnSettingsButton>(this));
    MapButton(_mapButton.TryGet(), engine::Bind<&IngameHud::OnMapButton>(this));
    // The map button is bound twice to one handler, so a tutorial activation opens the location
    // list just as a click does.
    BindTutorialActivation(_mapButton.TryGet(), engine::Bind<&IngameHud::OnMapButton>(this));
    MapButton(_buildButton.TryGet(), engine::Bind<&IngameHud::OnBuildButton>(this));
}

// The settings and the location list have no owning service: the HUD opens them itself.
void IngameHud::OnSettingsButton() {
    if (auto* manager = PopupManager::Instance()) manager->ShowPopup(PopupType::SettingsWindow);
}

void IngameHud::OnMapButton() {
    if (auto* manager = PopupManager::Instance()) manager->ShowPopup(PopupType::LocationsWindow);
}

void IngameHud::OnBuildButton() {
    // The string argument travels with the popup request, so "Build" has to match what the
    // management window expects to receive.
    if (auto* manager = PopupManager::Instance()) manager->ShowPopup(PopupType::ManagementWindow, PopupArgs(std::string("Build")));
}

// Publishes a request instead of showing a window. OpensFrom names the place the request came
// from.
void IngameHud::OnShopButton() {
    EventOpenShop open;
    open.OpensFrom = "ShopButton";
    ViewEventBus::Publish(open);
}

// ---- Secondary panels ----

void IngameHud::BlockSecondaryPanels(const void* blocker) {
    // A null pointer would enter the set like a real blocker and keep the panels hidden until null
    // was erased again.
    if (!blocker) return;
    // A set, not a counter: blocking twice with one pointer counts once. After Block(A), Block(A),
    // Block(B), one Unblock(A) leaves {B} and the panels stay hidden; Unblock(B) then shows them.
    _secondaryPanelsBlockers.insert(blocker);
    for (const auto& panel : _secondaryPanels)
        if (auto* p = panel.TryGet()) p->SetActive(false);
}

void IngameHud::UnblockSecondaryPanels(const void* blocker) {
    // The size is taken before the erase to tell "the last blocker has just left" from "nobody was
    // blocking". Without it, a stray unblock on an empty set would activate the panels.
    const std::size_t before = _secondaryPanelsBlockers.size();
    _secondaryPanelsBlockers.erase(blocker);
    if (before == 0 || !_secondaryPanelsBlockers.empty()) return;
    for (const auto& panel : _secondaryPanels)
        if (auto* p = panel.TryGet()) p->SetActive(true);
}

// ---- Tutorial ----

void IngameHud::EnableTutorialContent(std::int32_t types) {
    for (const auto& [type, content] : _tutorHudContent) {
        auto* part = content.TryGet();
        if (!part) continue;
        const auto bits = static_cast<std::int32_t>(type);
        // Every bit of the key must be present, not just one. With types = 34 (CurrencyPanel 2 +
        // Shop 32) the Shop part is shown, since 32 & 34 is 32, and QuestsContainer is hidden,
        // since 16 & 34 is 0. With types = 0 a part under any of the enum's named flags is hidden,
        // None included, because None is 1.
        part->SetActive((bits & types) == bits);
    }
}

void IngameHud::EnableTutorialBlocker(bool active) {
    if (auto* blocker = _tutorialBlocker.TryGet()) blocker->SetActive(active);
}

// The list is passed straight on and not kept here: without a container the call has no effect,
// and the quests must be set again later.
void IngameHud::SetQuests(const std::vector<engine::Shared<QuestViewOrigin>>& quests) {
    if (auto* container = _questsContainer.TryGet()) container->SetQuests(quests);
}

}  // namespace Tessarn::PopupSystem
