/*
 * Switches toggles between two states and keeps a group's toggles in step. A click calls
 * SwitchState, which stores the state, raises the events and then runs the animations. The group
 * listens to OnToggle: when a toggle goes on, it becomes the current one and Recalculate switches
 * the others off. This loops back into SwitchState, which ends the recursion by ignoring a state
 * that is already set.
 */
#include "game/presentation/widgets/GroupedToggle.h"

#include <algorithm>
#include <exception>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/audio/AudioEvents.h"
#include "game/presentation/transitions/UISwitchTweenAnimation.h"

namespace Tessarn {

void GroupedToggle::Describe(engine::ClassBuilder<GroupedToggle>& c) {
    c.Field<&GroupedToggle::ToggleGroup>("ToggleGroup")
        .Field<&GroupedToggle::SwitchAnimations>("SwitchAnimations")
        .Field<&GroupedToggle::_lockState>("_lockState")
        .Field<&GroupedToggle::_isLocked>("_isLocked");
}

void GroupedToggle::Awake() {
    if (auto* group = ToggleGroup.TryGet()) group->TryAdd(*this);
}

void GroupedToggle::OnEnable() {
    if (auto* button = Owner().GetComponent<engine::Button>()) button->OnClick.Add(engine::Bind<&GroupedToggle::OnClick>(this));
}

void GroupedToggle::OnDisable() {
    if (auto* button = Owner().GetComponent<engine::Button>())
        button->OnClick.Remove(engine::Bind<&GroupedToggle::OnClick>(this));
}

void GroupedToggle::OnClick() {
    // The lock stops clicks only; SwitchState calls from the group or other code still take
    // effect.
    if (!_isLocked) SwitchState(true, false);
}

void GroupedToggle::UpdateLockState(bool state) {
    _isLocked = state;
    if (auto* lock = _lockState.TryGet()) lock->SetActive(state);
}

void GroupedToggle::SwitchState(bool active, bool instantly) {
    // The first switch always passes, even to off, which equals the default of _isActive;
    // otherwise the off look would never be applied at the start.
    if (_stateInitialized && _isActive == active) return;
    _isActive = active;
    _stateInitialized = true;
    _wasSwitchedInstantly = instantly;
    // A failing handler is logged and keeps the group from hearing of the switch; the look still changes.
    engine::Guarded("Toggle", "a toggle handler failed", [&] {
        UOnToggle.Invoke(active);
        OnToggle.Invoke(active);
    });
    // The value is valid only while the handlers run, and the group reads it there to tell
    // animated switches from instant ones.
    _wasSwitchedInstantly.reset();
    for (const auto& animation : SwitchAnimations)
        if (auto* a = animation.TryGet()) a->SwitchState(active, instantly);
}

void GroupedToggleGroup::Describe(engine::ClassBuilder<GroupedToggleGroup>& c) {
    c.Field<&GroupedToggleGroup::SwitchToFirstOnDisable>("SwitchToFirstOnDisable");
}

bool GroupedToggleGroup::TryAdd(GroupedToggle& toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), engine::Ref<GroupedToggle>(&toggle)) != _toggles.end()) return false;
    Add(toggle);
    return true;
}

void GroupedToggleGroup::Add(GroupedToggle& toggle) {
    _toggles.emplace_back(&toggle);
    engine::Ref<GroupedToggle> ref(&toggle);
    toggle.OnToggle.Add(engine::Delegate<void(bool)>::Bound(engine::Ref<GroupedToggleGroup>(this), [this, ref](bool active) {
        if (auto* t = ref.TryGet()) OnToggleChanged(*t, active);
    }));
    const bool first = _toggles.size() == 1;
    // The first toggle added starts on and later ones start off. It is made current before the
    // switch, so its own event finds it in place.
    if (first) _currentActiveToggle = &toggle;
    toggle.SwitchState(first, true);
}

void GroupedToggleGroup::OnToggleChanged(GroupedToggle& toggle, bool active) {
    if (!active) return;
    // Animated switches to a toggle that isn't current count as the player's, TurnOn included.
    // With A current, a click on B passes this test, B becomes current, and Recalculate turns A
    // off while B's repeated switch returns early.
    const bool byPlayer = _currentActiveToggle.TryGet() != &toggle && !_switchingOnDisable &&
                          toggle.WasSwitchedInstantly() == std::optional<bool>(false);
    if (byPlayer) {
        engine::Guarded("Toggle", "a tab switch failed", [this] {
            UOnUniqueToggle.Invoke();
            EventAudioTrigger sound;
            sound.Key = "sfx_ui_tabSwitch";
            ViewEventBus::Publish(sound);
        });
    }
    // Must be set before Recalculate, which would otherwise turn the new toggle off again.
    _currentActiveToggle = &toggle;
    Recalculate();
}

void GroupedToggleGroup::Recalculate() {
    auto* current = _currentActiveToggle.TryGet();
    // A copy, because handlers run inside the loop and may add toggles to the list.
    const auto toggles = _toggles;
    for (const auto& toggle : toggles)
        if (auto* t = toggle.TryGet()) t->SwitchState(t == current, false);
}

void GroupedToggleGroup::OnDisable() {
    if (!SwitchToFirstOnDisable || _toggles.empty()) return;
    // While this is set, no switch counts as the player's, even one started by a handler, so
    // neither the sound nor UOnUniqueToggle follows.
    _switchingOnDisable = true;
    engine::Guarded("Toggle", "switching to the first tab failed", [this] {
        _currentActiveToggle = _toggles.front();
        const auto toggles = _toggles;
        for (std::size_t i = 0; i < toggles.size(); ++i)
            if (auto* t = toggles[i].TryGet()) t->SwitchState(i == 0, true);
    });
    _switchingOnDisable = false;
}

}  // namespace Tessarn
