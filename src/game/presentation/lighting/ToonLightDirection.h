#pragma once
#include "engine/scene/Component.h"

namespace Tessarn {

/// Tells every program where the light comes from: the global "_LightDir" is the negative of this
/// object's forward direction.
class ToonLightDirection : public engine::Component {
    ENGINE_CLASS(ToonLightDirection, engine::Component)
public:
    static void Describe(engine::ClassBuilder<ToonLightDirection>&) {}
    ToonLightDirection() { WantsUpdates(engine::kUpdate); }

    void Update(float deltaTime) override;
};

}  // namespace Tessarn
