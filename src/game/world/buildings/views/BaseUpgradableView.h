#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Tessarn {

class GameCameraTarget;

/// A scene object that shows a level by showing one of its states (or, additively, every state up
/// to the level): the base of building views and of their upgrade views.
class BaseUpgradableView : public engine::Component {
    ENGINE_CLASS(BaseUpgradableView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<BaseUpgradableView>& c);

    /// Told the level as requested, after the states changed.
    engine::Multicast<std::int32_t> OnLevelChanged;
    /// One object per level: entry i shows level i + 1.
    std::vector<engine::Ref<engine::GameObject>> States;
    /// Levels add up: every state up to the level shows.
    bool StatesAdditive = false;
    /// Objects that stay once their level is reached (entry i from level i + 1), for non-additive views.
    std::vector<engine::Ref<engine::GameObject>> AdditionalStates;
    /// Where the upgrade effect plays; without any it plays at the new state.
    std::vector<engine::Ref<engine::GameObject>> CustomUpgradeVfxPoints;

    /// Shows the level; 0 or below shows nothing, a level past the states shows the last one.
    void SetLevel(std::int32_t level);
    void PlayUpgradeVfx(std::int32_t stateInd);
    virtual std::string UpgradableViewId() const { return _upgradableViewId; }
    virtual GameCameraTarget* GetCustomCameraTarget() const;
    /// The shown state (level - 1), -1 while none shows.
    std::int32_t CurrentStateIndex() const { return _currentStateIndex; }

protected:
    virtual void SpawnUpgradeVfx(const glm::vec3& position) { (void)position; }
    /// Level changes applied while the location loads play no effect: effects start on the first frame.
    void Start() override { _canPlayUpgradeFx = true; }

    engine::Ref<GameCameraTarget> _customCameraTarget;
    /// One per level, from level 0.
    std::vector<engine::Ref<GameCameraTarget>> _customUpgradeCameraTarget;
    std::string _upgradableViewId = "empty_id";
    std::int32_t _currentStateIndex = -1;
    bool _canPlayUpgradeFx = false;
};

}  // namespace Tessarn
