/*
 * Decides for one upgrade row whether the clock and the running progress are shown, and in which
 * tint. Set looks up the building and its origin, then UpdateUi runs three checks: the building's
 * own level-up, a research upgrade and a plain upgrade. Their conditions exclude one another, so
 * at most one of them changes the badge. The progress view is subscribed to one kind of timer at a
 * time.
 */
#include "game/world/buildings/menus/UpgradeWidgetTimer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "game/framework/services/Get.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/research/BuildingResearchService.h"
#include "game/world/buildings/widgets/UpgradeProgressView.h"

namespace Tessarn {

void UpgradeWidgetTimer::Describe(engine::ClassBuilder<UpgradeWidgetTimer>& c) {
    c.Field<&UpgradeWidgetTimer::_iconImage>("_iconImage")
        .Field<&UpgradeWidgetTimer::_iconObject>("_iconObject")
        .Field<&UpgradeWidgetTimer::_iconColorSelected>("_iconColorSelected")
        .Field<&UpgradeWidgetTimer::_iconColorDeselected>("_iconColorDeselected")
        .Field<&UpgradeWidgetTimer::_iconColorDisabled>("_iconColorDisabled")
        .Field<&UpgradeWidgetTimer::_upgradeProgressView>("_upgradeProgressView")
        .Field<&UpgradeWidgetTimer::_progressObject>("_progressObject");
}

void UpgradeWidgetTimer::Set(const std::string& buildingId, const std::string& upgradeId) {
    _buildingId = buildingId;
    _upgradeId = upgradeId;
    auto* buildings = Get::Service<BuildingsSystem>();
    // Without the service both pointers end up null, and the three checks return at once.
    _building = buildings ? buildings->GetBuildingById(buildingId) : nullptr;
    _origin = _building ? _building->GetViewOrigin() : nullptr;
    UpdateUi();
}

bool UpgradeWidgetTimer::ShowsClock() const { return _iconObject.TryGet() && _iconObject->ActiveSelf(); }
bool UpgradeWidgetTimer::ShowsProgress() const { return _progressObject.TryGet() && _progressObject->ActiveSelf(); }

void UpgradeWidgetTimer::UpdateUi() {
    CheckBuilding();
    CheckResearch();
    CheckUpgrade();
    // Every update ends in the unselected tint, so a caller with a selected row has to call
    // SetTimerSelectedState(true) after Set or UpdateUi.
    SetTimerSelectedState(false);
}

void UpgradeWidgetTimer::ShowIcon(bool shown) {
    if (auto* icon = _iconObject.TryGet()) icon->SetActive(shown);
}

// Drops both subscriptions because the widget does not record which one is active.
void UpgradeWidgetTimer::TurnProgressOff() {
    if (auto* progress = _upgradeProgressView.TryGet()) {
        progress->UnsubscribeConstruction();
        progress->UnsubscribeResearch();
    }
    if (auto* object = _progressObject.TryGet()) object->SetActive(false);
}

void UpgradeWidgetTimer::CheckBuilding() {
    if (!_origin || _upgradeId != _buildingId) return;
    // A fully upgraded building counts as 0 seconds of work, which takes the same path as a step
    // that needs no time: no clock and no progress.
    const std::int32_t wholeTime =
        _origin->IsFullUpgradedBuilding() ? 0 : _origin->WholeBuildingConstructionTime();
    if (wholeTime <= 0) {
        ShowIcon(false);
        TurnProgressOff();
        return;
    }
    ShowIcon(true);
    // The step takes time but has not been started, so the clock stays without progress.
    if (!_origin->IsBuildingUnderConstruction()) {
        TurnProgressOff();
        return;
    }
    if (auto* object = _progressObject.TryGet()) object->SetActive(true);
    if (auto* progress = _upgradeProgressView.TryGet()) {
        progress->SetTimeLeft(static_cast<float>(_origin->ConstructionTimeLeft()), static_cast<float>(wholeTime));
        // The row may have shown a research before Set gave it a building, so the other timer is
        // dropped before this one is subscribed.
        progress->UnsubscribeResearch();
        progress->SubscribeOnBuildingTimer(_buildingId, wholeTime);
    }
}

void UpgradeWidgetTimer::CheckResearch() {
    if (!_building || !_origin || _upgradeId == _buildingId || !_building->IsResearchUpgrade(_upgradeId)) return;
    const std::int32_t wholeTime = _origin->IsUpgradeMaxLevel(_upgradeId) ? 0 : _origin->GetUpgradeTime(_upgradeId);
    if (wholeTime <= 0) {
        ShowIcon(false);
        TurnProgressOff();
        return;
    }
    ShowIcon(true);
    auto* research = Get::Service<BuildingResearchService>();
    // A slot exists for a research in progress; without one only the clock is shown.
    auto* slot = research ? research->SlotById(_upgradeId) : nullptr;
    if (!slot) {
        TurnProgressOff();
        return;
    }
    if (auto* object = _progressObject.TryGet()) object->SetActive(true);
    if (auto* progress = _upgradeProgressView.TryGet()) {
        progress->SetTimeLeft(static_cast<float>(slot->TimeLeft()), static_cast<float>(wholeTime));
        progress->UnsubscribeConstruction();
        progress->SubscribeOnResearchTimer(_upgradeId, wholeTime);
    }
}

void UpgradeWidgetTimer::CheckUpgrade() {
    if (!_building || _upgradeId == _buildingId || _building->IsResearchUpgrade(_upgradeId)) return;
    // A plain upgrade is bought at once: no clock.
    ShowIcon(false);
    TurnProgressOff();
}

// A row counts as enabled from level 1 on. At level 0 an unselected row gets the disabled tint,
// while selection overrides both.
bool UpgradeWidgetTimer::IsRowEnabled() const {
    if (!_origin) return false;
    if (_upgradeId == _buildingId) return _origin->CurrentBuildingLevel.Value() > 0;
    return _origin->UpgradeLevel(_upgradeId) > 0;
}

void UpgradeWidgetTimer::SetTimerSelectedState(bool selected) {
    auto* icon = _iconImage.TryGet();
    if (!icon) return;
    icon->Tint = selected ? _iconColorSelected : IsRowEnabled() ? _iconColorDeselected : _iconColorDisabled;
}

}  // namespace Tessarn
