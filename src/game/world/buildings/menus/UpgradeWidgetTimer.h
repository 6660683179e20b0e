#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Icon;
}  // namespace engine

namespace Tessarn {

class Building;
class BuildingViewOrigin;
class UpgradeProgressView;

/// The clock badge of an upgrade row: shown where the next step takes time, with the running
/// construction's or research's progress under it.
class UpgradeWidgetTimer : public engine::Component {
    ENGINE_CLASS(UpgradeWidgetTimer, engine::Component)
public:
    static void Describe(engine::ClassBuilder<UpgradeWidgetTimer>& c);

    /// The row of the building's own level-up has `upgradeId` = `buildingId`.
    void Set(const std::string& buildingId, const std::string& upgradeId);
    void UpdateUi();
    void SetTimerSelectedState(bool selected);

    bool ShowsClock() const;
    bool ShowsProgress() const;

private:
    void CheckBuilding();
    void CheckResearch();
    void CheckUpgrade();
    void ShowIcon(bool shown);
    void TurnProgressOff();
    bool IsRowEnabled() const;

    engine::Ref<engine::Icon> _iconImage;
    engine::Ref<engine::GameObject> _iconObject;
    engine::Color _iconColorSelected{0.25f, 0.5f, 0.95f, 1};
    engine::Color _iconColorDeselected{0.29f, 0.23f, 0.31f, 1};
    engine::Color _iconColorDisabled{0.6f, 0.6f, 0.6f, 1};
    engine::Ref<UpgradeProgressView> _upgradeProgressView;
    engine::Ref<engine::GameObject> _progressObject;

    std::string _upgradeId;
    std::string _buildingId;
    engine::Shared<Building> _building;
    engine::Shared<BuildingViewOrigin> _origin;
};

}  // namespace Tessarn
