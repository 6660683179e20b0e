#pragma once
#include "engine/scene/Component.h"

namespace engine {

/// Overrides the sizes a layout group reads from an element, in canvas units. A negative value
/// leaves that size to the element's content; `ignoreLayout` takes it out of its group.
class LayoutElement : public Component {
    ENGINE_CLASS(LayoutElement, Component)
public:
    ENGINE_COMPONENT_KIND(LayoutElement, kKindLayoutElement)
    LayoutElement() { MarkKind(kKind); }
    static void Describe(ClassBuilder<LayoutElement>& c) {
        c.Field<&LayoutElement::IgnoreLayout>("ignoreLayout")
            .Field<&LayoutElement::MinWidth>("minWidth")
            .Field<&LayoutElement::MinHeight>("minHeight")
            .Field<&LayoutElement::PreferredWidth>("preferredWidth")
            .Field<&LayoutElement::PreferredHeight>("preferredHeight")
            .Field<&LayoutElement::FlexibleWidth>("flexibleWidth")
            .Field<&LayoutElement::FlexibleHeight>("flexibleHeight");
    }
    bool IgnoreLayout = false;
    float MinWidth = -1, MinHeight = -1;
    float PreferredWidth = -1, PreferredHeight = -1;
    float FlexibleWidth = -1, FlexibleHeight = -1;
};

ENGINE_ENUM(FitMode, int, Unconstrained, MinSize, PreferredSize)

/// Sizes its own RectTransform to its content (text, a layout group's children) on each axis.
class ContentSizeFitter : public Component {
    ENGINE_CLASS(ContentSizeFitter, Component)
public:
    ENGINE_COMPONENT_KIND(ContentSizeFitter, kKindContentSizeFitter)
    ContentSizeFitter() { MarkKind(kKind); }
    static void Describe(ClassBuilder<ContentSizeFitter>& c) {
        c.Field<&ContentSizeFitter::HorizontalFit>("horizontalFit").Field<&ContentSizeFitter::VerticalFit>("verticalFit");
    }
    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::Unconstrained;
};

}  // namespace engine
