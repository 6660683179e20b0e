#pragma once
#include "engine/scene/Component.h"

namespace Tessarn::PopupSystem {

/// A component of a window that the window initialises once, when it is made from its template,
/// whether the component's object is active or not.
class IInitable : public engine::Component {
    ENGINE_CLASS(IInitable, engine::Component)
public:
    static void Describe(engine::ClassBuilder<IInitable>&) {}
    virtual void Init() = 0;
};

}  // namespace Tessarn::PopupSystem
