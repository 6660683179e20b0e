/*
 * Computes where an element's box lies inside its parent's box, in canvas units with y up. Place
 * is pure arithmetic on its arguments, while ParentRect finds the element whose box serves as the
 * parent.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace engine {

void RectTransform::Describe(ClassBuilder<RectTransform>& c) {
    c.Field<&RectTransform::AnchorMin>("anchorMin")
        .Field<&RectTransform::AnchorMax>("anchorMax")
        .Field<&RectTransform::Pivot>("pivot")
        .Field<&RectTransform::AnchoredPosition>("anchoredPosition")
        .Field<&RectTransform::SizeDelta>("size");
}

// With a 400 by 200 parent at the origin, anchors and pivot at 0.5, position (10, 0) and size 100
// by 50, the pivot lands on (210, 100) and the box starts at (160, 75).
RectF RectTransform::Place(const RectF& parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                           glm::vec2 anchoredPosition, glm::vec2 sizeDelta) {
    glm::vec2 lo = parent.Min() + anchorMin * parent.Size();
    glm::vec2 hi = parent.Min() + anchorMax * parent.Size();
    // When the anchors span the parent, a negative delta insets the box: 400 with -20 gives 380.
    glm::vec2 size = (hi - lo) + sizeDelta;
    glm::vec2 pivotPoint = lo + (hi - lo) * pivot + anchoredPosition;
    glm::vec2 min = pivotPoint - size * pivot;
    return {min.x, min.y, size.x, size.y};
}

// The pivot can stay as it is, since with no offset and no extra size it cancels out in Place.
void RectTransform::Fill() {
    AnchorMin = {0, 0};
    AnchorMax = {1, 1};
    AnchoredPosition = {0, 0};
    SizeDelta = {0, 0};
}

// Objects without a RectTransform in between are skipped.
RectTransform* RectTransform::ParentRect() const {
    for (GameObject* o = Owner().Parent(); o; o = o->Parent())
        if (auto* rt = o->GetComponent<RectTransform>()) return rt;
    return nullptr;
}

}  // namespace engine
