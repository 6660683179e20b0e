#include "game/progression/tutorial/TutorialPointerWidget.h"

#include "engine/scene/GameObject.h"
#include "game/progression/tutorial/TutorialElement.h"

namespace Tessarn {

void PlacePointer(engine::GameObject* pointer, engine::GameObject* tapCircle, const glm::vec3& target, bool flipX,
                  bool flipY, bool showTapCircle) {
    if (pointer) {
        pointer->GetTransform().SetPosition(target);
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
    auto* pointer = _pointerRoot.TryGet();
    // Without an element the pointer stays where it was.
    auto* element = _tutorialElement.TryGet();
    const glm::vec3 target = element ? element->Owner().GetTransform().Position()
                                     : (pointer ? pointer->GetTransform().Position() : glm::vec3(0));
    PlacePointer(pointer, _tapCircleObject.TryGet(), target, data.PointerFlippedHoriz, data.PointerFlippedVert,
                 data.ShowTapCircle);
}

void TutorialPointerWidget::Update(float) { FollowElement(); }

void TutorialPointerWidget::FollowElement() {
    auto* element = _tutorialElement.TryGet();
    auto* pointer = _pointerRoot.TryGet();
    if (element && pointer) pointer->GetTransform().SetPosition(element->Owner().GetTransform().Position());
}

}  // namespace Tessarn
