#include "game/progression/tutorial/TutorialPointerWidget.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/tutorial/TutorialElement.h"

namespace Tessarn {

void MoveOnto(engine::GameObject& mover, const engine::GameObject& target) {
    auto* moving = mover.GetComponent<engine::RectTransform>();
    auto* aim = target.GetComponent<engine::RectTransform>();
    if (!moving || !aim) {
        mover.GetTransform().SetPosition(target.GetTransform().Position());
        return;
    }
    // Screen pixels have y down; the offset is in canvas units with y up. The mover's own offset is
    // taken out first, so moving twice in a frame (before the next layout) lands in the same place.
    const float scale = moving->PixelScale() > 0 ? moving->PixelScale() : 1.0f;
    const engine::RectF& from = moving->ScreenRect();
    const engine::RectF& to = aim->ScreenRect();
    glm::vec3 offset = mover.GetTransform().LocalPosition();
    const glm::vec2 base{from.X + from.Width / 2 - offset.x * scale, from.Y + from.Height / 2 + offset.y * scale};
    offset.x = (to.X + to.Width / 2 - base.x) / scale;
    offset.y = -(to.Y + to.Height / 2 - base.y) / scale;
    mover.GetTransform().SetLocalPosition(offset);
}

namespace {

constexpr float kRingMargin = 14;  // canvas units between the control's edge and the ring
constexpr float kHandGap = 6;      // canvas units between the control's edge and the hand's tip

}  // namespace

void FitPointerAround(engine::GameObject& pointer, engine::GameObject* tapCircle, const engine::GameObject& target) {
    auto* aim = target.GetComponent<engine::RectTransform>();
    auto* own = pointer.GetComponent<engine::RectTransform>();
    // A world target has no box: the pointer keeps the look its template gives it.
    if (!aim || !own) return;
    const float scale = own->PixelScale() > 0 ? own->PixelScale() : 1.0f;
    const glm::vec2 size{aim->ScreenRect().Width / scale, aim->ScreenRect().Height / scale};
    // The ring frames the control and the hand stands off its edge, so the control's label stays readable.
    if (auto* ringObject = tapCircle) {
        if (auto* ring = ringObject->GetComponent<engine::RectTransform>()) ring->SizeDelta = size + 2 * kRingMargin;
        if (auto* look = ringObject->GetComponent<engine::Image>()) look->Radius = std::min(size.x, size.y) / 2 + kRingMargin;
    }
    if (auto* handObject = pointer.Find("Hand"))
        if (auto* hand = handObject->GetComponent<engine::RectTransform>()) hand->AnchoredPosition = {0, size.y / 2 + kHandGap};
}

void PlacePointer(engine::GameObject* pointer, engine::GameObject* tapCircle, const engine::GameObject* target,
                  bool flipX, bool flipY, bool showTapCircle) {
    if (pointer) {
        if (target) {
            MoveOnto(*pointer, *target);
            FitPointerAround(*pointer, tapCircle, *target);
        }
        pointer->GetTransform().SetLocalScale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, 1.0f});
    }
    if (tapCircle) tapCircle->SetActive(showTapCircle);
}

void TutorialPointerWidget::Describe(engine::ClassBuilder<TutorialPointerWidget>& c) {
    c.Field<&TutorialPointerWidget::_pointerRoot>("_pointerRoot")
        .Field<&TutorialPointerWidget::_tapCircleObject>("_tapCircleObject");
}

void TutorialPointerWidget::Init(const TutorialPointerData& data) {
    _tutorialElement = data.TutorElement;
    // Without an element the pointer stays where it was.
    auto* element = _tutorialElement.TryGet();
    PlacePointer(_pointerRoot.TryGet(), _tapCircleObject.TryGet(), element ? &element->Owner() : nullptr,
                 data.PointerFlippedHoriz, data.PointerFlippedVert, data.ShowTapCircle);
}

void TutorialPointerWidget::Update(float) { FollowElement(); }

void TutorialPointerWidget::FollowElement() {
    auto* element = _tutorialElement.TryGet();
    auto* pointer = _pointerRoot.TryGet();
    if (!element || !pointer) return;
    MoveOnto(*pointer, element->Owner());
    FitPointerAround(*pointer, _tapCircleObject.TryGet(), element->Owner());
}

}  // namespace Tessarn
