#include "engine/scene3d/ParticleEmitter.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/render/Color.h"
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

ParticleEmitter::ParticleEmitter() { WantsUpdates(kUpdate); }

ParticleBurst ParticleEmitter::PresetBurst(ParticlePreset preset) {
    ParticleBurst b;
    switch (preset) {
        case ParticlePreset::Coins:
            b.Count = 10;
            b.Velocity = {0.0f, 5.5f, 0.0f};
            b.VelocitySpread = {2.0f, 1.2f, 2.0f};
            b.Gravity = {0.0f, -12.0f, 0.0f};
            b.LifetimeMin = 0.7f, b.LifetimeMax = 1.0f;
            b.SizeStart = 0.32f, b.SizeEnd = 0.22f;
            b.ColorStart = Rgb(0xFFCB45), b.ColorEnd = Rgb(0xFFE08A, 0.0f);
            break;
        case ParticlePreset::Sparkles:
            b.Count = 14;
            b.Velocity = {0.0f, 1.5f, 0.0f};
            b.VelocitySpread = {1.5f, 1.0f, 1.5f};
            b.PositionSpread = {0.4f, 0.3f, 0.4f};
            b.Gravity = {0.0f, 0.0f, 0.0f};
            b.Drag = 1.5f;
            b.LifetimeMin = 0.5f, b.LifetimeMax = 0.9f;
            b.SizeStart = 0.22f, b.SizeEnd = 0.0f;
            b.ColorStart = Rgb(0xFFFFFF), b.ColorEnd = Rgb(0xFFCB45, 0.0f);
            break;
        case ParticlePreset::Dust:
            b.Count = 8;
            b.Velocity = {0.0f, 0.6f, 0.0f};
            b.VelocitySpread = {0.8f, 0.3f, 0.8f};
            b.PositionSpread = {0.3f, 0.05f, 0.3f};
            b.Gravity = {0.0f, 0.0f, 0.0f};
            b.Drag = 2.0f;
            b.LifetimeMin = 0.6f, b.LifetimeMax = 1.2f;
            b.SizeStart = 0.25f, b.SizeEnd = 0.45f;
            b.ColorStart = Rgb(0xE8D8B8, 0.7f), b.ColorEnd = Rgb(0xF3E3C0, 0.0f);
            break;
    }
    return b;
}

ParticleBurst ParticleEmitter::MakeBurst() const {
    ParticleBurst burst = PresetBurst(Preset);
    burst.Position = GetTransform().TransformPoint(Offset);
    if (Count > 0) burst.Count = std::min(Count, 512);
    if (ShapeBox != glm::vec3(0.0f)) burst.PositionSpread = glm::abs(ShapeBox) * 0.5f;
    return burst;
}

void ParticleEmitter::Play() {
    if (SceneRenderer* renderer = SceneRenderer::Find()) renderer->Particles().Emit(MakeBurst());
}

void ParticleEmitter::OnEnable() {
    _accumulated = 0.0f;
    if (PlayOnEnable && Mode == EmitMode::Burst) Play();
}

void ParticleEmitter::Update(float dt) {
    if (Mode != EmitMode::Continuous || !(Rate > 0.0f)) return;
    _accumulated += std::max(dt, 0.0f) * Rate;
    // A long frame does not pour out a backlog of bursts.
    _accumulated = std::min(_accumulated, 3.0f);
    while (_accumulated >= 1.0f) {
        _accumulated -= 1.0f;
        Play();
    }
}

}  // namespace engine
