#pragma once
#include "engine/scene/Component.h"

namespace Tessarn {

/// Keeps the listener's object at the ground point under the centre of the world camera, turned
/// as the camera is, and the engine's listener with it.
class AudioListenerUpdater : public engine::Component {
    ENGINE_CLASS(AudioListenerUpdater, engine::Component)
public:
    static void Describe(engine::ClassBuilder<AudioListenerUpdater>&) {}
    AudioListenerUpdater() { WantsUpdates(engine::kLateUpdate); }
    void LateUpdate(float) override;
};

}  // namespace Tessarn
