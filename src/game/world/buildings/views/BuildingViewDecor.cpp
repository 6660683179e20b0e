/*
 * Lets decor and sound follow the level of an upgrade view found on the same object or assigned
 * beforehand. Both components listen to that view's OnLevelChanged: the decor from Awake to
 * OnDestroy, the sound while it is enabled. Each removes its listener in the matching callback, so
 * the view does not call a component that is gone.
 */
#include "game/world/buildings/views/BuildingViewDecor.h"

#include "game/presentation/audio/AudioSceneSpawner.h"
#include "game/world/buildings/views/BuildingUpgradeView.h"

namespace Tessarn {

void BuildingStatesView::Describe(engine::ClassBuilder<BuildingStatesView>& c) {
    c.Field<&BuildingStatesView::Open>("Open").Field<&BuildingStatesView::Closed>("Closed");
}

void BuildingStatesView::CacheFromEditor() {
    // A living reference is kept; the search by name just fills gaps.
    if (!Open.IsAlive()) Open = Owner().Find("Open");
    if (!Closed.IsAlive()) Closed = Owner().Find("Closed");
}

void BuildingCustomUpgradeDecor::Describe(engine::ClassBuilder<BuildingCustomUpgradeDecor>& c) {
    c.Field<&BuildingCustomUpgradeDecor::_upgradeView>("_upgradeView")
        .Field<&BuildingCustomUpgradeDecor::_statesDecor>("_statesDecor");
}

void BuildingCustomUpgradeDecor::Awake() {
    if (!_upgradeView.IsAlive()) _upgradeView = Owner().GetComponent<BuildingUpgradeView>();
    for (const auto& decor : _statesDecor)
        if (auto* o = decor.TryGet()) o->SetActive(false);
    if (auto* view = _upgradeView.TryGet()) view->OnLevelChanged.Add<&BuildingCustomUpgradeDecor::OnLevelChanged>(this);
}

void BuildingCustomUpgradeDecor::OnDestroy() {
    if (auto* view = _upgradeView.TryGet()) view->OnLevelChanged.Remove<&BuildingCustomUpgradeDecor::OnLevelChanged>(this);
}

void BuildingCustomUpgradeDecor::OnLevelChanged(std::int32_t level) {
    // A level outside the list leaves the decor as it is. With three entries, level 2 shows index
    // 1 and hides the others, while level 0 or 4 changes nothing.
    if (level < 1 || static_cast<std::size_t>(level) > _statesDecor.size()) return;
    for (std::size_t i = 0; i < _statesDecor.size(); ++i)
        if (auto* o = _statesDecor[i].TryGet()) o->SetActive(static_cast<std::int32_t>(i) == level - 1);
}

void BuildingUpgradeSoundView::Describe(engine::ClassBuilder<BuildingUpgradeSoundView>& c) {
    c.Field<&BuildingUpgradeSoundView::_upgradeView>("_upgradeView")
        .Field<&BuildingUpgradeSoundView::_audioSceneSpawner>("_audioSceneSpawner");
}

void BuildingUpgradeSoundView::OnEnable() {
    if (!_upgradeView.IsAlive()) _upgradeView = Owner().GetComponent<BuildingUpgradeView>();
    auto* view = _upgradeView.TryGet();
    if (!view) return;
    view->OnLevelChanged.Add<&BuildingUpgradeSoundView::OnLevelChanged>(this);
    // The upgrade may have reached its state before this component began to listen, so the sound
    // can't wait for the next change.
    if (view->CurrentStateIndex() >= 0) Fire();
}

void BuildingUpgradeSoundView::OnDisable() {
    if (auto* view = _upgradeView.TryGet()) view->OnLevelChanged.Remove<&BuildingUpgradeSoundView::OnLevelChanged>(this);
}

void BuildingUpgradeSoundView::OnLevelChanged(std::int32_t level) {
    if (level > 0) Fire();
}

void BuildingUpgradeSoundView::Fire() {
    if (_isSoundFired) return;
    // Set before the spawner is looked up, so a call without a spawner also uses up the one sound.
    _isSoundFired = true;
    if (auto* spawner = _audioSceneSpawner.TryGet()) spawner->PlaySound();
}

}  // namespace Tessarn
