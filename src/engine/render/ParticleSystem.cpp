/*
 * Keeps a bounded list of particles that Emit fills with random values from a burst and Update
 * moves, ages and removes. Random numbers come from one generator state, so the order of Emit
 * calls decides what a burst looks like.
 */
#include "engine/render/ParticleSystem.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {

float Particle::Size() const { return glm::mix(SizeStart, SizeEnd, glm::clamp(Progress(), 0.0f, 1.0f)); }

glm::vec4 Particle::Color() const { return glm::mix(ColorStart, ColorEnd, glm::clamp(Progress(), 0.0f, 1.0f)); }

// Multiplying by an odd number modulo 2^64 is one-to-one, so different seeds start from different
// states. Seed 0 does not give state 0, which xorshift could never leave.
ParticleSystem::ParticleSystem(std::uint64_t seed, std::size_t capacity)
    : _capacity(capacity), _state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    _particles.reserve(std::min<std::size_t>(capacity, 1024));
}

void ParticleSystem::Emit(const ParticleBurst& burst) {
    // Once the list is full the loop ends without drawing numbers for the dropped particles.
    for (int i = 0; i < burst.Count && _particles.size() < _capacity; ++i) {
        Particle particle;
        particle.Position = burst.Position + glm::vec3(Between(-1.0f, 1.0f), Between(-1.0f, 1.0f), Between(-1.0f, 1.0f)) *
                                                 burst.PositionSpread;
        particle.Velocity = burst.Velocity + glm::vec3(Between(-1.0f, 1.0f), Between(-1.0f, 1.0f), Between(-1.0f, 1.0f)) *
                                                 burst.VelocitySpread;
        particle.Gravity = burst.Gravity;
        particle.Drag = std::max(burst.Drag, 0.0f);
        particle.Lifetime = std::max(Between(burst.LifetimeMin, burst.LifetimeMax), 1e-3f);
        particle.SizeStart = burst.SizeStart;
        particle.SizeEnd = burst.SizeEnd;
        particle.ColorStart = burst.ColorStart;
        particle.ColorEnd = burst.ColorEnd;
        _particles.push_back(particle);
    }
}

void ParticleSystem::Update(float dt) {
    // Written this way round, the test turns away NaN too.
    if (!(dt > 0.0f)) return;
    for (Particle& particle : _particles) {
        particle.Velocity += particle.Gravity * dt;
        // Held at 0 so that strong drag stops a particle instead of reversing it: drag 5 over 0.3
        // s would give -0.5.
        particle.Velocity *= std::max(0.0f, 1.0f - particle.Drag * dt);
        particle.Position += particle.Velocity * dt;
        particle.Age += dt;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::Clear() { _particles.clear(); }

float ParticleSystem::Next01() {
    // xorshift64*: small, fast and the same on every machine.
    _state ^= _state >> 12;
    _state ^= _state << 25;
    _state ^= _state >> 27;
    const std::uint64_t value = _state * 0x2545F4914F6CDD1Dull;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and cannot round up to 1.
    return static_cast<float>(value >> 40) / static_cast<float>(1ull << 24);
}

float ParticleSystem::Between(float a, float b) { return a + (b - a) * Next01(); }

}  // namespace engine
