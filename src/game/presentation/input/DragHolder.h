#pragma once
#include "engine/core/Multicast.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace Tessarn {

class Draggable;

/// A slot that holds one dragged item (an inventory cell).
class DragHolder : public engine::Component {
    ENGINE_CLASS(DragHolder, engine::Component)
public:
    static void Describe(engine::ClassBuilder<DragHolder>& c);

    engine::Multicast<Draggable&> OnSnap;
    engine::Multicast<Draggable&> OnRemove;
    /// The box items are placed in; the holder's own when not authored.
    engine::Ref<engine::RectTransform> Holder;
    engine::Ref<Draggable> SnapObject;

    bool IsEmpty() const { return !SnapObject; }

    /// Takes the item, unless one is held already: then the item goes back where it came from.
    virtual void Snap(Draggable& item);
    virtual void Remove(Draggable& item);
    /// Lets the held item go without moving it.
    virtual void Drop();

    engine::RectTransform* HolderRect() const;
};

}  // namespace Tessarn
