#include "game/presentation/widgets/PointerPressRelay.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tessarn {

namespace {
/// Held, a raised element sinks into its lip as a button does.
void ShowHeld(engine::GameObject& object, bool held) {
    auto* image = object.GetComponent<engine::Image>();
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!image || !rect || image->Lip <= 0) return;
    image->PressAmount = held ? 1.0f : 0.0f;
    rect->VisualOffset.y = held ? -image->Lip : 0.0f;
}
}  // namespace

void PointerPressRelay::Describe(engine::ClassBuilder<PointerPressRelay>& c) {
    c.Field<&PointerPressRelay::OnDown>("onDown").Field<&PointerPressRelay::OnUp>("onUp");
}

void PointerPressRelay::OnPointerDown(const engine::PointerEvent&) {
    _held = true;
    ShowHeld(Owner(), true);
    const auto calls = OnDown;
    for (const auto& call : calls) call.Invoke();
}

void PointerPressRelay::OnPointerUp(const engine::PointerEvent&) { Release(); }
void PointerPressRelay::OnPointerCancel(const engine::PointerEvent&) { Release(); }

// A hold that ends because its element went away still ends.
void PointerPressRelay::OnDisable() { Release(); }

void PointerPressRelay::Release() {
    if (!_held) return;
    _held = false;
    ShowHeld(Owner(), false);
    const auto calls = OnUp;
    for (const auto& call : calls) call.Invoke();
}

}  // namespace Tessarn
