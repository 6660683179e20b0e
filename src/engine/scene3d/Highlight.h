#pragma once
#include "engine/scene/Component.h"

namespace engine {

/// Marks the selected object: while on, every renderer at and below it is drawn with the rim and tint.
class Highlight : public Component {
    ENGINE_CLASS(Highlight, Component)
public:
    static void Describe(ClassBuilder<Highlight>& c);

    bool On = true;
};

}  // namespace engine
