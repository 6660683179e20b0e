#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine {

/// What one burst throws out; each particle gets values between the two ends of each range.
struct ParticleBurst {
    glm::vec3 Position{0.0f};
    int Count = 12;
    /// Mean starting velocity, and how far each axis may stray from it.
    glm::vec3 Velocity{0.0f, 4.0f, 0.0f};
    glm::vec3 VelocitySpread{2.0f, 1.0f, 2.0f};
    /// Start positions spread in a box of this half size around Position.
    glm::vec3 PositionSpread{0.0f};
    glm::vec3 Gravity{0.0f, -9.8f, 0.0f};
    /// Velocity lost per second, as a fraction (air drag for dust).
    float Drag = 0.0f;
    float LifetimeMin = 0.6f;
    float LifetimeMax = 1.0f;
    float SizeStart = 0.25f;
    float SizeEnd = 0.05f;
    glm::vec4 ColorStart{1.0f, 0.8f, 0.27f, 1.0f};
    glm::vec4 ColorEnd{1.0f, 0.9f, 0.5f, 0.0f};
};

struct Particle {
    glm::vec3 Position{0.0f};
    glm::vec3 Velocity{0.0f};
    glm::vec3 Gravity{0.0f};
    float Drag = 0.0f;
    float Age = 0.0f;
    float Lifetime = 1.0f;
    float SizeStart = 0.1f;
    float SizeEnd = 0.1f;
    glm::vec4 ColorStart{1.0f};
    glm::vec4 ColorEnd{1.0f};

    float Progress() const { return Lifetime > 0.0f ? Age / Lifetime : 1.0f; }
    float Size() const;
    glm::vec4 Color() const;
};

/// Coin bursts, sparkles and dust, simulated on the CPU. The same seed and the same calls give the
/// same particles; it draws from its own generator, never a global one.
class ParticleSystem {
public:
    explicit ParticleSystem(std::uint64_t seed, std::size_t capacity = 4096);

    /// Particles beyond the capacity are dropped.
    void Emit(const ParticleBurst& burst);
    /// Advances by dt seconds (negative is taken as 0) and removes particles past their lifetime.
    void Update(float dt);
    void Clear();

    const std::vector<Particle>& Particles() const { return _particles; }
    std::size_t Count() const { return _particles.size(); }

private:
    float Next01();
    float Between(float a, float b);

    std::vector<Particle> _particles;
    std::size_t _capacity;
    std::uint64_t _state;
};

}  // namespace engine
