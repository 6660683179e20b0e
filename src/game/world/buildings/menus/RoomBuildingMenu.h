#pragma once
#include <glm/vec2.hpp>

#include "engine/ui/PointerEvents.h"
#include "game/world/buildings/menus/BaseBuildingMenu.h"

namespace Tessarn {

class BuildingStatsPanel;


/// The swipe and tap of a menu's background: a sideways move of a tenth of the screen asks for
/// the next or previous building, a release near a press made on the background closes the menu.
struct BuildingMenuSwipe {
    static constexpr float kTapPixels = 10.0f;
    static constexpr float kSwipeShare = 0.1f;

    glm::vec2 LastInputPosition{0};
    bool Pressed = false;

    void Press(glm::vec2 position) {
        Pressed = true;
        LastInputPosition = position;
    }
    /// -1 or +1 when the move is a swipe (once per press), else 0.
    int Move(glm::vec2 position, float screenWidth);
    /// Whether the release closes the menu: only after a press on the background, and near it.
    bool Release(glm::vec2 position);
};

/// The menu of the view type `Room` (plain buildings: energy, management, exteriors): the
/// upgrades panel, a stats panel and a swipe to the next open building of the same class.
class RoomBuildingMenu : public BaseBuildingMenu {
    ENGINE_CLASS(RoomBuildingMenu, BaseBuildingMenu)
public:
    static void Describe(engine::ClassBuilder<RoomBuildingMenu>& c);
    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::RoomBuildingMenu; }

    /// The background's press, drag and release (the background element forwards them).
    void OnPointDown(glm::vec2 position);
    void OnPointMove(glm::vec2 position, float screenWidth);
    void OnPointUp(glm::vec2 position);
    /// The press became a drag of something else: no tap, no swipe.
    void OnPointCancel() { _swipe.Pressed = false; }
    const BuildingMenuSwipe& Swipe() const { return _swipe; }

protected:
    void SetBase(BuildingView& view) override;

private:
    BuildingMenuSwipe _swipe;
    engine::Ref<BuildingStatsPanel> _statsPanel;
};

/// The background of a building menu: forwards its presses, drags and releases to the menu.
class BuildingMenuBackground : public engine::Component, public engine::PointerHandler, public engine::DragHandler {
    ENGINE_CLASS(BuildingMenuBackground, engine::Component)
public:
    static void Describe(engine::ClassBuilder<BuildingMenuBackground>&) {}

    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
    void OnPointerCancel(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;

private:
    RoomBuildingMenu* Menu();
    engine::Ref<RoomBuildingMenu> _menu;
};

}  // namespace Tessarn
