#pragma once
#include <vector>

#include "game/presentation/views/AbstractBaseView.h"

namespace engine {
class ParticleEmitter;
}

namespace Tessarn {

/// A pooled effect view: each time it is handed out switched on, its first emitter plays.
class VfxView : public AbstractBaseView {
    ENGINE_CLASS(VfxView, AbstractBaseView)
public:
    static void Describe(engine::ClassBuilder<VfxView>& c);

    /// Filled from the children when not authored.
    std::vector<engine::Ref<engine::ParticleEmitter>> ParticleSystems;

    void SwitchOn() override;

protected:
    void Awake() override;
};

}  // namespace Tessarn
