#pragma once
#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class UiSystem;
class InputField;

/// Pointer, wheel and text input for the interface. The application's input dispatch calls it
/// first; each call returns whether the interface took the event (a pointer over any raycast
/// target), so that what it does not take goes on to the world.
class UiInput {
public:
    explicit UiInput(UiSystem& ui) : _ui(ui) {}

    bool PointerDown(int id, float x, float y);
    bool PointerMove(int id, float x, float y);
    bool PointerUp(int id, float x, float y);
    /// Mouse wheel (notches) or pinch amount over a point.
    bool Scroll(float x, float y, float amount);
    bool Pinch(float x, float y, float amount) { return Scroll(x, y, amount); }
    /// Text typed while an input field has focus.
    bool Text(const std::string& utf8);
    /// Backspace, Enter and the like for the focused field; codes as the platform's Key.
    bool Key(int code);
    /// The device's back key (Escape on a desktop): ends text entry if a field has focus, else
    /// tells Back. True when something took it.
    bool BackPressed();
    /// Listened to by whatever is in front (an open window closes itself).
    Multicast<> Back;
    /// Every press, wherever it lands and whoever takes it (a tooltip closes on the next one).
    Multicast<int, glm::vec2> AnyPointerDown;

    /// Pixels a press may move and still be a tap; beyond it, the nearest drag handler takes it.
    float DragThreshold = 14.0f;

    void Focus(InputField* field);
    InputField* Focused() const { return _focus.TryGet(); }
    bool PointerCaptured(int id) const { return _pointers.count(id) != 0; }
    /// Presses of the primary pointer (the first finger or the mouse) so far, on the interface or
    /// not: a change between two frames means a press anywhere.
    std::uint64_t PrimaryPresses() const { return _primaryPresses; }

private:
    struct Press {
        Ref<Component> Pressed;     // the PointerHandler that got the press
        Ref<Component> Dragging;    // the DragHandler once the press became a drag
        Ref<Component> Origin;      // the graphic that was hit
        glm::vec2 PressPosition{0};
        glm::vec2 Last{0};
        bool Dragged = false;
    };
    template <class Handler>
    static Component* FindHandler(Component* from);
    bool IsOver(glm::vec2 p, Component* handler);
    UiSystem& _ui;
    std::map<int, Press> _pointers;
    std::uint64_t _primaryPresses = 0;
    Ref<InputField> _focus;
};

}  // namespace engine
