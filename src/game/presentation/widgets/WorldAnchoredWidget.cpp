/*
 * Projects the target's raised position into the parent rect on each late update, then writes the
 * result to the owner's rect and canvas group.
 */
#include "game/presentation/widgets/WorldAnchoredWidget.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/widgets/WorldScreenPoint.h"

namespace Tessarn {

void WorldAnchoredWidget::Describe(engine::ClassBuilder<WorldAnchoredWidget>& c) {
    c.Field<&WorldAnchoredWidget::Target>("Target").Field<&WorldAnchoredWidget::WorldOffset>("WorldOffset");
}

WorldAnchoredWidget::WorldAnchoredWidget() { WantsUpdates(engine::kLateUpdate); }

void WorldAnchoredWidget::LateUpdate(float) {
    auto* rect = Owner().GetComponent<engine::RectTransform>();
    const auto* area = rect ? rect->ParentRect() : nullptr;
    const auto* target = Target.TryGet();
    // Without a parent rect or a living target the point stays empty: the rect keeps its last
    // place and the alpha below becomes 0.
    const auto point =
        area && target ? WorldScreenPoint::In(*area, target->GetTransform().Position() + WorldOffset) : std::nullopt;
    if (point) {
        // The point is measured from the parent's lower-left corner, so both anchors must sit
        // there for the offset to mean the same.
        rect->AnchorMin = rect->AnchorMax = glm::vec2(0.0f);
        rect->AnchoredPosition = point->Position;
    }
    if (auto* group = Owner().GetComponent<engine::CanvasGroup>()) group->Alpha = point && point->InView ? 1.0f : 0.0f;
}

}  // namespace Tessarn
