#pragma once
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;
class ToggleGroup;

/// A control that is on or off; a tap flips it. In a group only one is on at a time.
/// `checkmark` (an object shown while on) and `group` are references inside the template.
class Toggle : public Selectable {
    ENGINE_CLASS(Toggle, Selectable)
public:
    static void Describe(ClassBuilder<Toggle>& c);

    bool IsOn = false;
    Ref<ToggleGroup> Group;
    Ref<GameObject> Checkmark;
    Multicast<bool> OnValueChanged;

    void SetIsOn(bool on, bool notify = true);
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerCancel(const PointerEvent&) override { _pressed = false; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState();
    bool _pressed = false;
};

/// Keeps at most one of its toggles on; with `allowSwitchOff` false, one stays on.
class ToggleGroup : public Component {
    ENGINE_CLASS(ToggleGroup, Component)
public:
    static void Describe(ClassBuilder<ToggleGroup>& c) { c.Field<&ToggleGroup::AllowSwitchOff>("allowSwitchOff"); }

    bool AllowSwitchOff = false;
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;
    void Add(Toggle& t);
    void Remove(Toggle& t);
    void TurnedOn(Toggle& t);
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
