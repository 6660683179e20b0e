#include "game/presentation/widgets/PointerPressRelay.h"

namespace Tessarn {

void PointerPressRelay::Describe(engine::ClassBuilder<PointerPressRelay>& c) {
    c.Field<&PointerPressRelay::OnDown>("onDown").Field<&PointerPressRelay::OnUp>("onUp");
}

void PointerPressRelay::OnPointerDown(const engine::PointerEvent&) {
    _held = true;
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
    const auto calls = OnUp;
    for (const auto& call : calls) call.Invoke();
}

}  // namespace Tessarn
