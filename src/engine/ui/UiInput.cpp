/*
 * Turns raw pointer, wheel and key events into calls on the components under them. A press
 * raycasts, finds the nearest handler up the object tree and is stored by pointer id; later moves
 * and the release use that stored press, wherever the pointer has gone. Once a press moves too far
 * it becomes a drag, which may go to another component. Text and keys go to the one focused field.
 */
#include "engine/ui/UiInput.h"

#include <glm/geometric.hpp>

#include "engine/core/Guarded.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Walks from the component's object up through its parents and returns the first active component
// that implements Handler. Callers can therefore cast the result to the same Handler without
// checking it.
template <class Handler>
Component* UiInput::FindHandler(Component* from) {
    if (!from) return nullptr;
    for (GameObject* o = &from->Owner(); o; o = o->Parent())
        for (const auto& c : o->Components())
            if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled()) return c.get();
    return nullptr;
}

// Only the front hit counts, so a handler covered by something else is not under the pointer,
// while a hit on one of its descendants is.
bool UiInput::IsOver(glm::vec2 p, Component* handler) {
    auto hits = _ui.Raycast(p);
    if (hits.empty()) return false;
    for (GameObject* o = &hits.front().Target->Owner(); o; o = o->Parent())
        if (o == &handler->Owner()) return true;
    return false;
}

bool UiInput::PointerDown(int id, float x, float y) {
    if (_pointers.empty()) ++_primaryPresses;
    glm::vec2 p{x, y};
    // Runs before the raycast, so the hit test sees whatever the listeners changed.
    AnyPointerDown.Invoke(id, p);
    auto hits = _ui.Raycast(p);
    if (hits.empty()) {
        // A tap on the world ends text entry.
        if (_focus) Focus(nullptr);
        return false;
    }
    Press press;
    press.Origin = Ref<Component>(hits.front().Target);
    press.PressPosition = press.Last = p;
    Component* handler = FindHandler<PointerHandler>(hits.front().Target);
    if (_focus && handler != _focus.TryGet()) Focus(nullptr);
    if (handler) press.Pressed = Ref<Component>(handler);
    // Stored even without a press handler: a later move may still find a drag handler, and the
    // pointer counts as captured.
    _pointers[id] = press;
    if (handler) {
        PointerEvent e{id, p, p, {0, 0}, true, false};
        Guarded("Input", "pointer down failed", [&] { dynamic_cast<PointerHandler*>(handler)->OnPointerDown(e); });
    }
    return true;
}

bool UiInput::PointerMove(int id, float x, float y) {
    auto it = _pointers.find(id);
    if (it == _pointers.end()) return false;
    Press& press = it->second;
    glm::vec2 p{x, y};
    PointerEvent e{id, p, press.PressPosition, p - press.Last, false, press.Dragged};
    press.Last = p;
    if (!press.Dragged && glm::distance(p, press.PressPosition) > DragThreshold) {
        press.Dragged = e.Dragged = true;
        // The search starts at the graphic that was hit, not at the pressed handler. If another
        // component takes the drag, the pressed one is cancelled and gets no pointer up; a
        // component that is both keeps the press.
        if (Component* drag = FindHandler<DragHandler>(press.Origin.TryGet())) {
            press.Dragging = Ref<Component>(drag);
            if (Component* pressed = press.Pressed.TryGet(); pressed && pressed != drag) {
                Guarded("Input", "pointer cancel failed",
                        [&] { dynamic_cast<PointerHandler*>(pressed)->OnPointerCancel(e); });
                press.Pressed.Reset();
            }
            // The drag starts where the press was, so nothing of the movement is lost.
            PointerEvent begin = e;
            // A press at x = 100 that moves to 108 and then 120 begins with a delta of 20, not 12.
            begin.Delta = p - press.PressPosition;
            Guarded("Input", "begin drag failed", [&] {
                auto* handler = dynamic_cast<DragHandler*>(drag);
                handler->OnBeginDrag(begin);
                handler->OnDrag(begin);
            });
            return true;
        }
    }
    if (Component* drag = press.Dragging.TryGet())
        Guarded("Input", "drag failed", [&] { dynamic_cast<DragHandler*>(drag)->OnDrag(e); });
    return true;
}

bool UiInput::PointerUp(int id, float x, float y) {
    auto it = _pointers.find(id);
    if (it == _pointers.end()) return false;
    // Copied and erased before any handler runs, so handlers already see the pointer as released.
    Press press = it->second;
    _pointers.erase(it);
    glm::vec2 p{x, y};
    PointerEvent e{id, p, press.PressPosition, p - press.Last, false, press.Dragged};
    if (Component* drag = press.Dragging.TryGet())
        Guarded("Input", "end drag failed", [&] { dynamic_cast<DragHandler*>(drag)->OnEndDrag(e); });
    if (Component* pressed = press.Pressed.TryGet()) {
        e.Inside = IsOver(p, pressed);
        Guarded("Input", "pointer up failed", [&] { dynamic_cast<PointerHandler*>(pressed)->OnPointerUp(e); });
    }
    return true;
}

bool UiInput::Scroll(float x, float y, float amount) {
    glm::vec2 p{x, y};
    auto hits = _ui.Raycast(p);
    if (hits.empty()) return false;
    if (Component* handler = FindHandler<ScrollHandler>(hits.front().Target))
        Guarded("Input", "scroll failed", [&] { dynamic_cast<ScrollHandler*>(handler)->OnScroll(p, amount); });
    return true;
}

void UiInput::Focus(InputField* field) {
    InputField* old = _focus.TryGet();
    if (old == field) return;
    // Changed before either field is told, so code run by SetFocused already sees the new focus.
    _focus = field ? Ref<InputField>(field) : Ref<InputField>();
    if (old) old->SetFocused(false);
    if (field) field->SetFocused(true);
}

bool UiInput::Text(const std::string& utf8) {
    InputField* field = _focus.TryGet();
    if (!field) return false;
    field->Type(utf8);
    return true;
}

bool UiInput::Key(int code) {
    InputField* field = _focus.TryGet();
    if (!field) return false;
    return field->Key(code);
}

bool UiInput::BackPressed() {
    if (_focus) {
        Focus(nullptr);
        return true;
    }
    if (Back.Count() == 0) return false;
    Back.Invoke();
    return true;
}

}  // namespace engine
