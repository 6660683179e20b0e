/*
 * Turns preset looks and an emitter's own settings into particle bursts for the scene renderer's
 * particle system. LoadParticlePresets reads the looks from the assets, limits their values and
 * stores them in one table that all emitters share. Play copies the preset's entry through
 * MakeBurst, puts in the emitter's place and overrides, and emits it. OnEnable can fire a single
 * burst, while Update collects fractions of a burst over the frames in the continuous mode. Until
 * the presets are loaded, bursts keep the plain default look.
 */
#include "engine/scene3d/ParticleEmitter.h"

#include <glm/common.hpp>

#include <tsl/ordered_map.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/scene3d/SceneRenderer.h"

namespace engine {

void ParticleEmitter::Describe(ClassBuilder<ParticleEmitter>& c) {
    c.Field<&ParticleEmitter::Preset>("preset")
        .Field<&ParticleEmitter::Mode>("mode")
        .Field<&ParticleEmitter::Count>("count")
        .Field<&ParticleEmitter::Rate>("rate")
        .Field<&ParticleEmitter::Offset>("offset")
        .Field<&ParticleEmitter::ShapeBox>("shapeBox")
        .Field<&ParticleEmitter::PlayOnEnable>("playOnEnable")
        .Operation<&ParticleEmitter::Play>("Play");
}

// Asks for Update calls, which the continuous mode lives on.
ParticleEmitter::ParticleEmitter() { WantsUpdates(kUpdate); }

namespace {

/// One preset as the designers write it: colours by palette name or #RRGGBB, alpha apart.
struct PresetLook {
    int Count = 12;
    glm::vec3 Velocity{0.0f, 4.0f, 0.0f};
    glm::vec3 VelocitySpread{2.0f, 1.0f, 2.0f};
    glm::vec3 PositionSpread{0.0f};
    glm::vec3 Gravity{0.0f, -9.8f, 0.0f};
    float Drag = 0.0f;
    float LifetimeMin = 0.6f;
    float LifetimeMax = 1.0f;
    float SizeStart = 0.25f;
    float SizeEnd = 0.05f;
    Color ColorStart{1.0f, 1.0f, 1.0f, 1.0f};
    float AlphaStart = 1.0f;
    Color ColorEnd{1.0f, 1.0f, 1.0f, 1.0f};
    float AlphaEnd = 0.0f;

    static void Describe(ClassBuilder<PresetLook>& c) {
        c.Field<&PresetLook::Count>("count")
            .Field<&PresetLook::Velocity>("velocity")
            .Field<&PresetLook::VelocitySpread>("velocitySpread")
            .Field<&PresetLook::PositionSpread>("positionSpread")
            .Field<&PresetLook::Gravity>("gravity")
            .Field<&PresetLook::Drag>("drag")
            .Field<&PresetLook::LifetimeMin>("lifetimeMin")
            .Field<&PresetLook::LifetimeMax>("lifetimeMax")
            .Field<&PresetLook::SizeStart>("sizeStart")
            .Field<&PresetLook::SizeEnd>("sizeEnd")
            .Field<&PresetLook::ColorStart>("colorStart")
            .Field<&PresetLook::AlphaStart>("alphaStart")
            .Field<&PresetLook::ColorEnd>("colorEnd")
            .Field<&PresetLook::AlphaEnd>("alphaEnd");
    }

    // Brings the written values into the range the particles are given: counts within 0 to 512,
    // and no negative drag, lifetime or size.
    ParticleBurst Burst() const {
        ParticleBurst b;
        b.Count = std::clamp(Count, 0, 512);
        b.Velocity = Velocity;
        b.VelocitySpread = VelocitySpread;
        b.PositionSpread = PositionSpread;
        b.Gravity = Gravity;
        b.Drag = std::max(Drag, 0.0f);
        b.LifetimeMin = std::max(LifetimeMin, 0.0f);
        // Compared with the already limited minimum, so the range is never upside down: a minimum
        // of 2 with a maximum of 1 gives 2 for both.
        b.LifetimeMax = std::max(LifetimeMax, b.LifetimeMin);
        b.SizeStart = std::max(SizeStart, 0.0f);
        b.SizeEnd = std::max(SizeEnd, 0.0f);
        // The alpha comes from AlphaStart alone; an alpha in the colour itself is dropped.
        b.ColorStart = {ColorStart.R, ColorStart.G, ColorStart.B, std::clamp(AlphaStart, 0.0f, 1.0f)};
        b.ColorEnd = {ColorEnd.R, ColorEnd.G, ColorEnd.B, std::clamp(AlphaEnd, 0.0f, 1.0f)};
        return b;
    }
};

// One look for each value of ParticlePreset.
constexpr std::size_t kPresetCount = 6;

// Made on first use and then shared, so a later load changes the bursts of emitters that already
// exist.
std::array<ParticleBurst, kPresetCount>& Presets() {
    static std::array<ParticleBurst, kPresetCount> presets{};
    return presets;
}

}  // namespace

// Returns a copy, which the caller may change without touching the table. A value outside the
// table gives a plain burst.
ParticleBurst ParticleEmitter::PresetBurst(ParticlePreset preset) {
    const auto index = static_cast<std::size_t>(preset);
    return index < Presets().size() ? Presets()[index] : ParticleBurst{};
}

bool LoadParticlePresets(Resources& resources) {
    // An asset folder without effects (a tool's, a test's) keeps the plain bursts quietly.
    if (!std::filesystem::exists(resources.FileOf("Particles", ".json"))) {
        Log::Info("[Data] assets/Particles.json: none, particles keep a plain look");
        return false;
    }
    tsl::ordered_map<std::string, PresetLook> looks;
    const bool ok = resources.ReadData("Particles", looks);
    // Looks are stored even when ReadData reported an error, so one wrong field does not cost the
    // other presets their look.
    for (const auto& [name, look] : looks) {
        const std::optional<ParticlePreset> preset = ParseEnum<ParticlePreset>(name);
        if (!preset) {
            Log::Error("[Data] assets/Particles.json: /{}: no such particle preset", name);
            continue;
        }
        Presets()[static_cast<std::size_t>(*preset)] = look.Burst();
    }
    return ok;
}

ParticleBurst ParticleEmitter::MakeBurst() const {
    ParticleBurst burst = PresetBurst(Preset);
    // The offset goes through the Transform, so it turns and scales with the object.
    burst.Position = GetTransform().TransformPoint(Offset);
    // Zero or less keeps the preset's count; 600 is cut to 512, the same limit the presets have.
    if (Count > 0) burst.Count = std::min(Count, 512);
    // The spread reaches to both sides of the centre, hence the half: a box of 2, 0, 4 gives a
    // spread of 1, 0, 2. One non-zero edge is enough to replace the preset's whole spread, and a
    // negative edge counts as its length.
    if (ShapeBox != glm::vec3(0.0f)) burst.PositionSpread = glm::abs(ShapeBox) * 0.5f;
    return burst;
}

void ParticleEmitter::Play() {
    // Without a scene renderer, as in a program that draws nothing, this does nothing.
    if (SceneRenderer* renderer = SceneRenderer::Find()) renderer->Particles().Emit(MakeBurst());
}

void ParticleEmitter::OnEnable() {
    // A fraction left from before the emitter was disabled does not bring the next burst forward.
    _accumulated = 0.0f;
    if (PlayOnEnable && Mode == EmitMode::Burst) Play();
}

void ParticleEmitter::Update(float dt) {
    // Written as a negated comparison so that a NaN rate stops here too.
    if (Mode != EmitMode::Continuous || !(Rate > 0.0f)) return;
    // Counts in bursts, not seconds. At a rate of 4 and frames of 0.1 s it goes 0.4, 0.8, 1.2: the
    // third frame plays one burst and keeps 0.2.
    _accumulated += std::max(dt, 0.0f) * Rate;
    // A long frame does not pour out a backlog of bursts.
    _accumulated = std::min(_accumulated, 3.0f);
    // Takes off whole bursts and leaves the fraction for the next frame. After the cap this runs
    // at most three times: a 2 s frame at a rate of 4 would owe 8 bursts and plays 3.
    while (_accumulated >= 1.0f) {
        _accumulated -= 1.0f;
        Play();
    }
}

}  // namespace engine
