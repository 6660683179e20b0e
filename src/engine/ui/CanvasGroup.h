#pragma once
#include "engine/scene/Component.h"

namespace engine {

/// Fades a subtree and decides whether it takes pointers: `interactable` false leaves its controls
/// unresponsive (they still cover what is behind), `blocksRaycasts` false lets pointers through.
class CanvasGroup : public Component {
    ENGINE_CLASS(CanvasGroup, Component)
public:
    ENGINE_COMPONENT_KIND(CanvasGroup, kKindCanvasGroup)
    CanvasGroup() { MarkKind(kKind); }
    static void Describe(ClassBuilder<CanvasGroup>& c) {
        c.Field<&CanvasGroup::Alpha>("alpha")
            .Field<&CanvasGroup::Interactable>("interactable")
            .Field<&CanvasGroup::BlocksRaycasts>("blocksRaycasts");
    }
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
};

/// Clips its children to its box, for drawing and for pointers.
class Mask : public Component {
    ENGINE_CLASS(Mask, Component)
public:
    ENGINE_COMPONENT_KIND(Mask, kKindMask)
    Mask() { MarkKind(kKind); }
    static void Describe(ClassBuilder<Mask>&) {}
};

}  // namespace engine
