#pragma once
#include <glm/vec2.hpp>

namespace engine {

/// A pointer as an interface element sees it. Positions are screen pixels from the top left.
struct PointerEvent {
    int Id = 0;
    glm::vec2 Position{0};
    glm::vec2 PressPosition{0};
    /// Movement since the last event.
    glm::vec2 Delta{0};
    /// Released over the element it was pressed on.
    bool Inside = false;
    /// Moved further than the drag threshold since the press.
    bool Dragged = false;
};

/// Receives the presses that land on its element or a child of it (the nearest receiver wins).
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press ended; `Inside` and `Dragged` say whether it counts as a tap.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The press became a drag that a DragHandler above took over.
    virtual void OnPointerCancel(const PointerEvent&) {}
};

/// Receives drags that start on its element or a child of it. A drag inside a scroll view goes
/// to the scroll view, since it is the nearest drag handler.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// Receives the mouse wheel or a pinch over its element.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(glm::vec2 position, float amount) = 0;
};

}  // namespace engine
