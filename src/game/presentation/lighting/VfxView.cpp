/*
 * Starts a view's first particle emitter each time the view is switched on. Awake fills the
 * emitter list from the children if it is empty, and SwitchOn reads its front.
 */
#include "game/presentation/lighting/VfxView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene3d/ParticleEmitter.h"

namespace Tessarn {

void VfxView::Describe(engine::ClassBuilder<VfxView>& c) { c.Field<&VfxView::ParticleSystems>("ParticleSystems"); }

void VfxView::Awake() {
    if (!ParticleSystems.empty()) return;
    std::vector<engine::ParticleEmitter*> found;
    Owner().GetComponentsInChildren(found, true);
    for (engine::ParticleEmitter* emitter : found) ParticleSystems.emplace_back(emitter);
}

void VfxView::SwitchOn() {
    // The base class does its part before the emitter is told to play.
    AbstractBaseView::SwitchOn();
    if (ParticleSystems.empty()) return;
    if (engine::ParticleEmitter* first = ParticleSystems.front().TryGet()) first->Play();
}

}  // namespace Tessarn
