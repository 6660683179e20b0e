/*
 * Opens the management window on a requested tab and switches the camera state on and off along
 * with it. OnShow works out the tab from the popup arguments and stores it; OnShowLate then
 * presses the matching toggle. A click on the building's hitbox shows the window with the hitbox's
 * own tab as the argument.
 */
#include "game/world/buildings/management/ManagementWindow.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/camera/CameraEvents.h"
#include "game/presentation/widgets/GroupedToggle.h"
#include "game/presentation/windows/PopupManager.h"

namespace Tessarn {

namespace {
constexpr const char* kCameraTag = "Management";

// The size check comes first because std::equal is given no end for b and would read past it. The
// casts are needed since tolower is undefined for negative char values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

void ManagementWindow::Describe(engine::ClassBuilder<ManagementWindow>& c) {
    c.Field<&ManagementWindow::_buildToggle>("_buildToggle").Field<&ManagementWindow::_statsToggle>("_statsToggle");
}

void ManagementWindow::OnAwake() {
    // The lookup stores functions, not pointers, so each toggle reference is resolved when a tab
    // is opened.
    _toggleLookup[ManagemenWindowTab::Build] = [this] { return _buildToggle.TryGet(); };
    _toggleLookup[ManagemenWindowTab::Stats] = [this] { return _statsToggle.TryGet(); };
}

// Accepts the enum itself or its name as text in any letter case, so "stats" gives Stats. Empty
// arguments, a null string, another type or an unknown name all give Build.
ManagemenWindowTab ManagementWindow::ParseTab(const PopupSystem::PopupArgs& args) {
    if (const auto* tab = std::any_cast<ManagemenWindowTab>(&args)) return *tab;
    std::string_view text;
    if (const auto* s = std::any_cast<std::string>(&args)) text = *s;
    else if (const auto* c = std::any_cast<const char*>(&args); c && *c) text = *c;
    for (ManagemenWindowTab tab : {ManagemenWindowTab::Build, ManagemenWindowTab::Stats})
        if (SameIgnoringCase(text, engine::EnumName(tab))) return tab;
    return ManagemenWindowTab::Build;
}

void ManagementWindow::OnShow(const PopupSystem::PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    _tabToOpen = ParseTab(args);
    ViewEventBus::Publish(EventChangeCameraState{.CameraTag = kCameraTag, .IsActive = true});
}

void ManagementWindow::OnShowLate() { SwitchToToggle(_tabToOpen); }

void ManagementWindow::SwitchToToggle(ManagemenWindowTab tab) {
    const auto found = _toggleLookup.find(tab);
    GroupedToggle* toggle = found != _toggleLookup.end() ? found->second() : _buildToggle.TryGet();
    if (toggle) toggle->SwitchState(true, true);
}

// Uses the same tag as OnShow, so it switches off the camera state that was switched on there.
void ManagementWindow::OnHide() {
    AbstractPopupBase::OnHide();
    ViewEventBus::Publish(EventChangeCameraState{.CameraTag = kCameraTag, .IsActive = false});
}

void ManagementBuildingHitbox::ProcessClick() {
    if (auto* manager = PopupSystem::PopupManager::Instance())
        manager->ShowPopup(PopupSystem::PopupType::ManagementWindow, PopupSystem::PopupArgs(_customTab));
}

}  // namespace Tessarn
