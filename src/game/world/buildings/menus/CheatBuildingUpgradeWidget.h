#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace Tessarn {

class BaseBuildingMenu;

/// Developer shortcuts inside a building menu: every upgrade and level to the top, or every
/// unfinished one a level up. Only developer runs put it into a menu.
class CheatBuildingUpgradeWidget : public engine::Component {
    ENGINE_CLASS(CheatBuildingUpgradeWidget, engine::Component)
public:
    static void Describe(engine::ClassBuilder<CheatBuildingUpgradeWidget>& c);

    void SetBuildingId(const std::string& id);
    const std::string& BuildingId() const { return _buildingId; }
    void UpgradeMax();
    void UpgradeAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshMenu();

    engine::Ref<engine::Button> _buttonUpgradeMax;
    engine::Ref<engine::Button> _buttonUpgradeAll;
    std::string _buildingId;
    engine::Ref<BaseBuildingMenu> _menu;
};

}  // namespace Tessarn
