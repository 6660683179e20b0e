/*
 * Plays a scale animation on the target at each click of the button, subscribing while enabled and
 * stopping the running sequence on disable.
 */
#include "game/presentation/widgets/ButtonPumpOnClick.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace Tessarn {

void ButtonPumpOnClick::Describe(engine::ClassBuilder<ButtonPumpOnClick>& c) {
    c.Field<&ButtonPumpOnClick::Button>("Button")
        .Field<&ButtonPumpOnClick::Target>("Target")
        .Field<&ButtonPumpOnClick::Curves>("Curves")
        .Field<&ButtonPumpOnClick::Duration>("Duration");
}

void ButtonPumpOnClick::OnEnable() {
    // Button is resolved first because the default Target depends on it.
    if (!Button) Button = Owner().GetComponentInChildren<engine::Button>(true);
    if (!Target) Target = Button ? &Button->Owner() : &Owner();
    if (auto* button = Button.TryGet()) button->OnClick.Add(engine::Bind<&ButtonPumpOnClick::Pump>(this));
}

void ButtonPumpOnClick::OnDisable() {
    StopPump();
    if (auto* button = Button.TryGet()) button->OnClick.Remove(engine::Bind<&ButtonPumpOnClick::Pump>(this));
}

void ButtonPumpOnClick::StopPump() {
    if (!_sequence.IsActive()) return;
    engine::Sequence running = _sequence;
    // The field is emptied before the kill, so a StopPump call made during the kill finds nothing
    // active and returns.
    _sequence = engine::Sequence();
    running.Kill(true);
}

void ButtonPumpOnClick::Pump() {
    // The previous run must end first, or quick clicks would stack their scale offsets.
    StopPump();
    auto* target = Target.TryGet();
    if (!target) return;
    engine::Transform& t = target->GetTransform();
    _sequence = engine::Tweens::NewSequence();
    _sequence.SetTarget(*target);
    _sequence.Append(engine::Tweens::BlendScale(t, {1, 0, 0}, Duration).SetEase(Curves.X));
    // Joined, not appended: X and Y run side by side, each with its own curve, and Z gets no
    // offset.
    _sequence.Join(engine::Tweens::BlendScale(t, {0, 1, 0}, Duration).SetEase(Curves.Y));
}

}  // namespace Tessarn
