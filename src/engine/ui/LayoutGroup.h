#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

/// Places the active children of its object inside its box (minus padding). Children are given
/// top-left anchors and their size along an axis when the group controls it.
class LayoutGroup : public Component {
    ENGINE_CLASS(LayoutGroup, Component)
public:
    static void Describe(ClassBuilder<LayoutGroup>& c) {
        c.Field<&LayoutGroup::Pad>("padding").Field<&LayoutGroup::ChildAlignment>("childAlignment");
    }
    Padding Pad;
    Alignment ChildAlignment = Alignment::UpperLeft;
};

/// A row (horizontal) or a column of children with spacing between them.
class LinearLayoutGroup : public LayoutGroup {
    ENGINE_CLASS(LinearLayoutGroup, LayoutGroup)
public:
    ENGINE_COMPONENT_KIND(LinearLayoutGroup, kKindLinearLayoutGroup)
    LinearLayoutGroup() { MarkKind(kKind); }
    static void Describe(ClassBuilder<LinearLayoutGroup>& c) {
        c.Field<&LinearLayoutGroup::Spacing>("spacing")
            .Field<&LinearLayoutGroup::ControlChildWidth>("controlChildWidth")
            .Field<&LinearLayoutGroup::ControlChildHeight>("controlChildHeight")
            .Field<&LinearLayoutGroup::ForceExpandWidth>("forceExpandWidth")
            .Field<&LinearLayoutGroup::ForceExpandHeight>("forceExpandHeight");
    }
    float Spacing = 0;
    bool ControlChildWidth = false;
    bool ControlChildHeight = false;
    bool ForceExpandWidth = false;
    bool ForceExpandHeight = false;
    virtual bool Vertical() const = 0;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
    ENGINE_CLASS(HorizontalLayoutGroup, LinearLayoutGroup)
public:
    static void Describe(ClassBuilder<HorizontalLayoutGroup>&) {}
    bool Vertical() const override { return false; }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
    ENGINE_CLASS(VerticalLayoutGroup, LinearLayoutGroup)
public:
    static void Describe(ClassBuilder<VerticalLayoutGroup>&) {}
    bool Vertical() const override { return true; }
};

ENGINE_ENUM(GridConstraint, int, Flexible, FixedColumnCount, FixedRowCount)

/// Cells of one size in rows, left to right, top to bottom.
class GridLayoutGroup : public LayoutGroup {
    ENGINE_CLASS(GridLayoutGroup, LayoutGroup)
public:
    ENGINE_COMPONENT_KIND(GridLayoutGroup, kKindGridLayoutGroup)
    GridLayoutGroup() { MarkKind(kKind); }
    static void Describe(ClassBuilder<GridLayoutGroup>& c) {
        c.Field<&GridLayoutGroup::CellSize>("cellSize")
            .Field<&GridLayoutGroup::Spacing>("spacing")
            .Field<&GridLayoutGroup::Constraint>("constraint")
            .Field<&GridLayoutGroup::ConstraintCount>("constraintCount");
    }
    glm::vec2 CellSize{100, 100};
    glm::vec2 Spacing{0, 0};
    GridConstraint Constraint = GridConstraint::Flexible;
    int ConstraintCount = 2;
};

}  // namespace engine
