/*
 * Lets a UI item be dragged between DragHolder slots. A drag lifts the item to a top canvas,
 * follows the pointer, and ends either in the first slot under the pointer or back in the last
 * one. LastParent remembers that slot throughout the drag, while _isDragged and _lastPointer let
 * Update end a drag whose release was not reported. Moving into a slot is shared work: OnEndDrag
 * calls Snap on the holder, which calls SetParent here.
 */
#include "game/presentation/input/Draggable.h"

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSystem.h"
#include "game/presentation/input/DragHolder.h"
#include "game/presentation/windows/PopupManager.h"

namespace Tessarn {

namespace {
engine::UiSystem* Ui() { return engine::Application::Current().Find<engine::UiSystem>(); }
}  // namespace

// Update watches for lost releases, so the component asks for updates from the start.
Draggable::Draggable() { WantsUpdates(engine::kUpdate); }

void Draggable::OnBeginDrag(const engine::PointerEvent& pointer) {
    _isDragged = true;
    _lastPointer = pointer;
    MoveToScreenCanvas();
    OnStartedDrag.Invoke(*this);
}

void Draggable::OnDrag(const engine::PointerEvent& pointer) {
    // Moves that arrive after Update has ended the drag are ignored; otherwise they would pull the
    // item out of its slot's position.
    if (!_isDragged) return;
    PlaceAt(pointer.Position);
    _lastPointer = pointer;
}

void Draggable::OnEndDrag(const engine::PointerEvent& pointer) {
    // Cleared first, so Update does not end the same drag again in the next frame.
    _isDragged = false;
    OnEndedDrag.Invoke(*this);
    if (engine::UiSystem* ui = Ui()) {
        for (const engine::UiHit& hit : ui->Raycast(pointer.Position)) {
            // Hits without a DragHolder on their own object are passed over. The first holder
            // settles the matter even when it is occupied, because Snap then sends the item back
            // itself.
            if (auto* holder = hit.Target->Owner().GetComponent<DragHolder>()) {
                holder->Snap(*this);
                return;
            }
        }
    }
    ReturnToLastParent();
}

void Draggable::OnPointerUp(const engine::PointerEvent& pointer) {
    // A press that turned into a drag, or was released outside the item, is not a click.
    if (pointer.Inside && !pointer.Dragged) OnPointerClick(pointer);
}

void Draggable::OnPointerClick(const engine::PointerEvent&) { OnClicked.Invoke(*this); }

void Draggable::Update(float) {
    // A release the drag did not hear of (the pointer left the window) still ends it.
    engine::UiSystem* ui = Ui();
    if (_isDragged && ui && !ui->Input().PointerCaptured(_lastPointer.Id)) OnEndDrag(_lastPointer);
}

void Draggable::ReturnToLastParent() {
    DragHolder* holder = LastParent.TryGet();
    engine::RectTransform* box = holder ? holder->HolderRect() : nullptr;
    // Without a last slot, or a box in it, the item stays where the drag left it.
    if (!box) return;
    Owner().SetParent(&box->Owner());
    if (auto* rect = Owner().GetComponent<engine::RectTransform>()) {
        // Anchoring at the box's pivot with a zero offset undoes the lower-left anchors that
        // PlaceAt set during the drag.
        rect->AnchorMin = rect->AnchorMax = box->Pivot;
        rect->AnchoredPosition = {0.0f, 0.0f};
    }
    GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void Draggable::SetParent(DragHolder& holder) {
    // Has to be set first, since ReturnToLastParent reads the target slot from it.
    LastParent = engine::Ref<DragHolder>(&holder);
    ReturnToLastParent();
}

void Draggable::OnDestroy() { Destroyed.Invoke(*this); }

void Draggable::MoveToScreenCanvas() {
    // The window manager's screen canvas; without one (a lone widget scene) the outermost canvas
    // above the item, which draws it over its siblings the same way.
    engine::GameObject* top = nullptr;
    if (auto* manager = PopupSystem::PopupManager::Instance())
        if (engine::RectTransform* screen = manager->ScreenCanvas.TryGet()) top = &screen->Owner();
    if (!top)
        for (engine::GameObject* o = Owner().Parent(); o; o = o->Parent())
            if (o->GetComponent<engine::Canvas>()) top = o;
    if (!top) return;
    Owner().SetParent(top);
    // The item is already among the children here, so with 5 of them it goes to index 4, the last
    // place, and is drawn over the rest.
    Owner().GetTransform().SetSiblingIndex(static_cast<int>(top->Children().size()) - 1);
}

void Draggable::PlaceAt(glm::vec2 screenPoint) {
    auto* rect = Owner().GetComponent<engine::RectTransform>();
    // The scale is a divisor below, so zero or less cannot be used.
    if (!rect || rect->PixelScale() <= 0.0f) return;
    const float scale = rect->PixelScale();
    engine::RectF parent{0.0f, 0.0f, 0.0f, 0.0f};
    if (engine::RectTransform* parentRect = rect->ParentRect()) {
        parent = parentRect->ScreenRect();
    } else if (engine::UiSystem* ui = Ui()) {
        // An item without a parent rectangle is placed relative to the whole screen.
        const glm::vec2 screen = ui->ScreenSize();
        parent = {0.0f, 0.0f, screen.x, screen.y};
    }
    // Canvas units from the parent's lower-left corner, y up.
    rect->AnchorMin = rect->AnchorMax = {0.0f, 0.0f};
    // Screen y grows downwards, so it is measured up from the parent's bottom edge. With a parent
    // at X 100, Y 50 and Height 600, a scale of 2 and the pointer at (300, 250), the result is
    // ((300 - 100) / 2, (650 - 250) / 2) = (100, 200).
    rect->AnchoredPosition = {(screenPoint.x - parent.X) / scale, (parent.Y + parent.Height - screenPoint.y) / scale};
}

}  // namespace Tessarn
