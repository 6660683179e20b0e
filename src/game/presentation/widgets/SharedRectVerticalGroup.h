#pragma once
#include <optional>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace Tessarn {

/// Stacks its children from its top edge: children listed as special take their own height, the
/// others share what is left of the group's height equally.
class SharedRectVerticalGroup : public engine::Component {
    ENGINE_CLASS(SharedRectVerticalGroup, engine::Component)
public:
    struct SpecialElement {
        static void Describe(engine::ClassBuilder<SpecialElement>& c) {
            c.Field<&SpecialElement::Index>("Index").Field<&SpecialElement::Size>("Size");
        }
        int Index = -1;
        float Size = 200;
    };

    static void Describe(engine::ClassBuilder<SharedRectVerticalGroup>& c);
    SharedRectVerticalGroup() { WantsUpdates(engine::kUpdate); }

    /// Sets the size of the first special element of child `index`, when there is one, and lays out.
    void SetSpecialElement(int index, float value);
    /// None for an index outside the special list or a child without a special element.
    std::optional<float> GetSpecialElement(int index) const;
    /// Places the children in the group's height as last laid out.
    void SetLayoutVertical();

    void Update(float) override { SetLayoutVertical(); }

private:
    const SpecialElement* Find(int index) const;
    std::vector<SpecialElement> _specialElements;
};

}  // namespace Tessarn
