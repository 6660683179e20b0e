#pragma once
#include "engine/core/Multicast.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Tessarn {

class DragHolder;

/// An interface element the player drags over the screen and drops into a holder (the inventory's
/// items). Dropped anywhere else, or on a full holder, it goes back to the holder it came from.
class Draggable : public engine::Component, public engine::PointerHandler, public engine::DragHandler {
    ENGINE_CLASS(Draggable, engine::Component)
public:
    static void Describe(engine::ClassBuilder<Draggable>&) {}
    Draggable();

    /// Raised when the item is destroyed; its holder lets it go then.
    engine::Multicast<Draggable&> Destroyed;
    engine::Multicast<Draggable&> OnStartedDrag;
    engine::Multicast<Draggable&> OnEndedDrag;
    engine::Multicast<Draggable&> OnClicked;

    engine::Ref<DragHolder> LastParent;
    bool IsDragged() const { return _isDragged; }

    void OnBeginDrag(const engine::PointerEvent& pointer) override;
    void OnDrag(const engine::PointerEvent& pointer) override;
    void OnEndDrag(const engine::PointerEvent& pointer) override;
    void OnPointerUp(const engine::PointerEvent& pointer) override;
    virtual void OnPointerClick(const engine::PointerEvent& pointer);
    /// Back into the last holder's box, at its pivot; nothing without a holder.
    virtual void ReturnToLastParent();
    /// The holder becomes the last one and the item returns to it.
    void SetParent(DragHolder& holder);

    void Update(float deltaTime) override;

protected:
    void OnDestroy() override;

private:
    void MoveToScreenCanvas();
    void PlaceAt(glm::vec2 screenPoint);

    bool _isDragged = false;
    engine::PointerEvent _lastPointer;
};

}  // namespace Tessarn
