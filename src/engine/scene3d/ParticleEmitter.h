#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace engine {

struct ParticleBurst;
class Resources;

ENGINE_ENUM(ParticlePreset, int, Coins, Sparkles, Dust, Confetti, Flies, Stink)
ENGINE_ENUM(EmitMode, int, Burst, Continuous)

/// Throws particles of a preset look from its object's place into the scene renderer's particle
/// system: one burst on Play (and on enable when `playOnEnable`), or `rate` bursts a second while
/// enabled in the continuous mode.
class ParticleEmitter : public Component {
    ENGINE_CLASS(ParticleEmitter, Component)
public:
    static void Describe(ClassBuilder<ParticleEmitter>& c);
    ParticleEmitter();

    ParticlePreset Preset = ParticlePreset::Sparkles;
    EmitMode Mode = EmitMode::Burst;
    /// Particles in one burst; 0 takes the preset's.
    int Count = 0;
    /// Bursts a second in the continuous mode.
    float Rate = 4.0f;
    glm::vec3 Offset{0.0f};
    /// Full edge lengths of a world box the particles start in, around the emitter's place; zero
    /// keeps the preset's own spread.
    glm::vec3 ShapeBox{0.0f};
    bool PlayOnEnable = false;

    void Play();
    /// The burst the preset describes, at the emitter's place.
    ParticleBurst MakeBurst() const;
    /// The preset's look as the assets describe it (LoadParticlePresets); a plain burst before.
    static ParticleBurst PresetBurst(ParticlePreset preset);

    void Update(float dt) override;

protected:
    void OnEnable() override;

private:
    float _accumulated = 0.0f;
};

/// Reads each preset's look from "Particles.json" ({"Coins": {"count": 10, ...}, ...}). A preset the
/// file leaves out keeps a plain burst; false when there is no file, or, with a logged error, when a
/// field is wrong (the others are still read).
bool LoadParticlePresets(Resources& resources);

}  // namespace engine
