#pragma once
#include <optional>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Tessarn {

class GroupedToggleGroup;
class UISwitchTweenAnimation;

/// A tab or toggle with an animated two-state look; in a group, exactly one is on.
class GroupedToggle : public engine::Component {
    ENGINE_CLASS(GroupedToggle, engine::Component)
public:
    static void Describe(engine::ClassBuilder<GroupedToggle>& c);

    engine::Ref<GroupedToggleGroup> ToggleGroup;
    /// Raised with the new state, before OnToggle.
    engine::Multicast<bool> UOnToggle;
    std::vector<engine::Ref<UISwitchTweenAnimation>> SwitchAnimations;
    engine::Multicast<bool> OnToggle;

    void SwitchState(bool active, bool instantly);
    void TurnOn() { SwitchState(true, false); }
    /// A locked toggle ignores clicks and shows its lock.
    void UpdateLockState(bool state);
    bool IsActive() const { return _isActive; }
    bool IsLocked() const { return _isLocked; }
    /// The `instantly` of the switch whose events are being raised; none otherwise.
    const std::optional<bool>& WasSwitchedInstantly() const { return _wasSwitchedInstantly; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    engine::Ref<engine::GameObject> _lockState;
    bool _isLocked = false;
    bool _stateInitialized = false;
    bool _isActive = false;
    std::optional<bool> _wasSwitchedInstantly;
};

/// Keeps one toggle of its list on: a click on another switches it on and the others off.
class GroupedToggleGroup : public engine::Component {
    ENGINE_CLASS(GroupedToggleGroup, engine::Component)
public:
    static void Describe(engine::ClassBuilder<GroupedToggleGroup>& c);

    bool SwitchToFirstOnDisable = true;
    /// Raised when the player switches to another toggle.
    engine::Multicast<> UOnUniqueToggle;

    /// False when the toggle is in the group already.
    bool TryAdd(GroupedToggle& toggle);
    void Add(GroupedToggle& toggle);
    /// Every toggle is switched, animated, to whether it is the current one.
    void Recalculate();
    GroupedToggle* Current() const { return _currentActiveToggle.TryGet(); }

protected:
    void OnDisable() override;

private:
    void OnToggleChanged(GroupedToggle& toggle, bool active);

    std::vector<engine::Ref<GroupedToggle>> _toggles;
    engine::Ref<GroupedToggle> _currentActiveToggle;
    bool _switchingOnDisable = false;
};

}  // namespace Tessarn
