#include "game/progression/tutorial/TutorialPointerWidget.h"

#include "engine/scene/GameObject.h"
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

void PlacePointer(engine::GameObject* pointer, engine::GameObject* tapCircle, const engine::GameObject* target,
                  bool flipX, bool flipY, bool showTapCircle) {
    if (pointer) {
        if (target) MoveOnto(*pointer, *target);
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
    if (element && pointer) MoveOnto(*pointer, element->Owner());
}

}  // namespace Tessarn
