/*
 * Keeps at most one item in a slot and announces its arrival and departure. While an item is held,
 * the slot listens to its Destroyed event, so a destroyed item empties the slot through Remove.
 */
#include "game/presentation/input/DragHolder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/input/Draggable.h"

namespace Tessarn {

void DragHolder::Describe(engine::ClassBuilder<DragHolder>& c) { c.Field<&DragHolder::Holder>("Holder"); }

engine::RectTransform* DragHolder::HolderRect() const {
    // An authored box wins; the result can still be null when the owner has no RectTransform.
    if (engine::RectTransform* rect = Holder.TryGet()) return rect;
    return Owner().GetComponent<engine::RectTransform>();
}

void DragHolder::Snap(Draggable& item) {
    // Also covers an item dropped back on its own slot: the slot still holds it, so it just
    // returns to its place.
    if (!IsEmpty()) {
        item.ReturnToLastParent();
        return;
    }
    // Must run before SetParent, which overwrites LastParent with this slot.
    if (DragHolder* previous = item.LastParent.TryGet()) previous->Remove(item);
    item.SetParent(*this);
    item.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    SnapObject = engine::Ref<Draggable>(&item);
    item.Destroyed.Add<&DragHolder::Remove>(this);
    OnSnap.Invoke(item);
}

void DragHolder::Remove(Draggable& item) {
    item.Destroyed.Remove<&DragHolder::Remove>(this);
    SnapObject.Reset();
    // Listeners find the slot already empty here, whereas in Drop they are called while SnapObject
    // still refers to the item.
    OnRemove.Invoke(item);
}

void DragHolder::Drop() {
    if (Draggable* held = SnapObject.TryGet()) {
        held->Destroyed.Remove<&DragHolder::Remove>(this);
        OnRemove.Invoke(*held);
    }
    SnapObject.Reset();
}

}  // namespace Tessarn
