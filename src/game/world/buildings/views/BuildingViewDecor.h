#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Tessarn {

class BuildingUpgradeView;
class AudioSceneSpawner;

/// Marks the open and closed looks of a building (its children "Open" and "Closed").
class BuildingStatesView : public engine::Component {
    ENGINE_CLASS(BuildingStatesView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<BuildingStatesView>& c);

    engine::Ref<engine::GameObject> Open;
    engine::Ref<engine::GameObject> Closed;

    void CacheFromEditor();
};

/// Decor that changes with an upgrade's level: exactly one entry shows, the one of the level.
class BuildingCustomUpgradeDecor : public engine::Component {
    ENGINE_CLASS(BuildingCustomUpgradeDecor, engine::Component)
public:
    static void Describe(engine::ClassBuilder<BuildingCustomUpgradeDecor>& c);

    engine::Ref<BuildingUpgradeView> _upgradeView;
    /// One per level, from level 1.
    std::vector<engine::Ref<engine::GameObject>> _statesDecor;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelChanged(std::int32_t level);
};

/// A sound that starts once the upgrade exists, once in the view's life.
class BuildingUpgradeSoundView : public engine::Component {
    ENGINE_CLASS(BuildingUpgradeSoundView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<BuildingUpgradeSoundView>& c);
    bool IsSoundFired() const { return _isSoundFired; }

    engine::Ref<BuildingUpgradeView> _upgradeView;
    engine::Ref<AudioSceneSpawner> _audioSceneSpawner;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelChanged(std::int32_t level);
    void Fire();

    bool _isSoundFired = false;
};

}  // namespace Tessarn
