/*
 * Turns pointer events on a menu's background into a switch to a neighbouring building or a close.
 * BuildingMenuBackground finds the menu above it and forwards positions; RoomBuildingMenu passes
 * them to its BuildingMenuSwipe and acts on the answer. One press leads to one action at most,
 * because a swipe, a release and a cancel all clear Pressed.
 */
#include "game/world/buildings/menus/RoomBuildingMenu.h"

#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/framework/services/Get.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/buildings/widgets/BuildingStatsPanel.h"

namespace Tessarn {

// Distance is measured from the press point, which moves do not update. On a 1000 pixel wide
// screen with a press at x = 500, x = 399 gives -1, x = 601 gives +1 and x = 400 still gives 0.
int BuildingMenuSwipe::Move(glm::vec2 position, float screenWidth) {
    if (!Pressed) return 0;
    const float threshold = screenWidth * kSwipeShare;
    if (position.x < LastInputPosition.x - threshold) {
        Pressed = false;
        return -1;
    }
    if (position.x > LastInputPosition.x + threshold) {
        Pressed = false;
        return +1;
    }
    return 0;
}

// The press is used up whatever the result, so a pointer-up and an end-of-drag from the same
// gesture cannot close the menu twice.
bool BuildingMenuSwipe::Release(glm::vec2 position) {
    const bool wasPressed = Pressed;
    Pressed = false;
    return wasPressed && glm::distance(position, LastInputPosition) < kTapPixels;
}

void RoomBuildingMenu::Describe(engine::ClassBuilder<RoomBuildingMenu>& c) {
    c.Field<&RoomBuildingMenu::_statsPanel>("_statsPanel");
}

void RoomBuildingMenu::SetBase(BuildingView& view) {
    BaseBuildingMenu::SetBase(view);
    if (auto* stats = _statsPanel.TryGet()) stats->Set(view.Origin());
}

void RoomBuildingMenu::OnPointDown(glm::vec2 position) { _swipe.Press(position); }

void RoomBuildingMenu::OnPointMove(glm::vec2 position, float screenWidth) {
    const int direction = _swipe.Move(position, screenWidth);
    if (direction == 0) return;
    // A running tutorial keeps the player on the building it points at.
    auto* tutorial = Get::Service<TutorialSystem>();
    // The swipe is already spent here, so the release that follows does not close the menu either.
    if (tutorial && tutorial->IsAnyTutorialActive()) return;
    SwitchBuilding(direction);
}

void RoomBuildingMenu::OnPointUp(glm::vec2 position) {
    if (_swipe.Release(position)) HandleCloseButton();
}

RoomBuildingMenu* BuildingMenuBackground::Menu() {
    if (!_menu.TryGet()) _menu = Owner().GetComponentInParent<RoomBuildingMenu>();
    return _menu.TryGet();
}

void BuildingMenuBackground::OnPointerDown(const engine::PointerEvent& e) {
    if (auto* menu = Menu()) menu->OnPointDown(e.Position);
}

void BuildingMenuBackground::OnPointerUp(const engine::PointerEvent& e) {
    if (auto* menu = Menu()) menu->OnPointUp(e.Position);
}

void BuildingMenuBackground::OnPointerCancel(const engine::PointerEvent&) {
    if (auto* menu = Menu()) menu->OnPointCancel();
}

void BuildingMenuBackground::OnDrag(const engine::PointerEvent& e) {
    auto* menu = Menu();
    auto* rect = Owner().GetComponent<engine::RectTransform>();
    if (!menu || !rect) return;
    menu->OnPointMove(e.Position, rect->ScreenRect().Width);
}

void BuildingMenuBackground::OnEndDrag(const engine::PointerEvent& e) {
    if (auto* menu = Menu()) menu->OnPointUp(e.Position);
}

}  // namespace Tessarn
