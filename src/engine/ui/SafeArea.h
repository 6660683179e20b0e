#pragma once
#include "engine/scene/Component.h"

namespace engine {

/// Fits its RectTransform to the part of the screen that no notch or rounded corner covers.
/// Put it on a full-screen child of a canvas; what sits inside stays reachable.
class SafeArea : public Component {
    ENGINE_CLASS(SafeArea, Component)
public:
    ENGINE_COMPONENT_KIND(SafeArea, kKindSafeArea)
    SafeArea() { MarkKind(kKind); }
    static void Describe(ClassBuilder<SafeArea>&) {}
};

}  // namespace engine
