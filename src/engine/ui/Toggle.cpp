/*
 * Flips a control between on and off and keeps a group's members exclusive. A completed tap goes
 * from pointer down to pointer up and ends in SetIsOn, which updates the checkmark, tells the
 * group and then the listeners. The group answers by calling SetIsOn(false) on its other members,
 * and that path never calls TurnedOn again, so the exchange ends there. Membership follows
 * enabling and disabling.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

void Toggle::Describe(ClassBuilder<Toggle>& c) {
    c.Field<&Toggle::IsOn>("isOn").Field<&Toggle::Group>("group").Field<&Toggle::Checkmark>("checkmark");
}

void Toggle::Awake() { ShowState(); }

void Toggle::OnEnable() {
    if (auto* g = Group.TryGet()) {
        g->Add(*this);
        if (IsOn) g->TurnedOn(*this);
    }
}

void Toggle::OnDisable() {
    _pressed = false;
    if (auto* g = Group.TryGet()) g->Remove(*this);
}

void Toggle::SetIsOn(bool on, bool notify) {
    // A group given after the toggle was enabled learns of it here.
    if (auto* g = Group.TryGet(); g && IsActiveAndEnabled()) g->Add(*this);
    if (IsOn == on) return;
    IsOn = on;
    ShowState();
    if (on)
        if (auto* g = Group.TryGet()) g->TurnedOn(*this);
    if (notify) OnValueChanged.Invoke(on);
}

void Toggle::ShowState() {
    if (auto* mark = Checkmark.TryGet()) mark->SetActive(IsOn);
}

void Toggle::OnPointerDown(const PointerEvent&) { _pressed = IsInteractable(); }

void Toggle::OnPointerUp(const PointerEvent& e) {
    bool was = _pressed;
    _pressed = false;
    if (!was || !e.Inside || e.Dragged || !IsInteractable()) return;
    ToggleGroup* g = Group.TryGet();
    // With AllowSwitchOff false, tapping the toggle that is on does nothing; SetIsOn(false) from
    // code is not held back by this.
    if (IsOn && g && !g->AllowSwitchOff) return;
    SetIsOn(!IsOn);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& t : _toggles)
        if (Toggle* toggle = t.TryGet(); toggle && toggle->IsOn) return toggle;
    return nullptr;
}

void ToggleGroup::Add(Toggle& t) {
    // Removing first prevents duplicates and drops dead references; a toggle added again moves to
    // the end.
    Remove(t);
    _toggles.emplace_back(&t);
}

void ToggleGroup::Remove(Toggle& t) {
    std::erase_if(_toggles, [&](const Ref<Toggle>& r) { return !r || r.Unchecked() == &t; });
}

void ToggleGroup::TurnedOn(Toggle& on) {
    // Turning the others off may notify listeners that change the list: work on a copy.
    auto toggles = _toggles;
    for (const auto& t : toggles)
        if (Toggle* other = t.TryGet(); other && other != &on) other->SetIsOn(false);
}

}  // namespace engine
