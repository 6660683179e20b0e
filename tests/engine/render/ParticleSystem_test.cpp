/*
 * Emits bursts, advances them by hand and checks repeatability, ageing and the particle limit.
 * Lifetimes lie between 0.5 and 1 second, and the update steps are chosen around those bounds.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

ParticleBurst Coins() {
    ParticleBurst burst;
    burst.Count = 20;
    burst.LifetimeMin = 0.5f;
    burst.LifetimeMax = 1.0f;
    return burst;
}

TEST(ParticleSystem, SameSeedGivesTheSameBurst) {
    ParticleSystem a(7), b(7), c(8);
    for (ParticleSystem* system : {&a, &b, &c}) {
        system->Emit(Coins());
        // A quarter second is shorter than the shortest lifetime, so all 20 particles are still
        // there to compare.
        system->Update(0.25f);
    }
    ASSERT_EQ(a.Count(), 20u);
    bool differs = false;
    for (std::size_t i = 0; i < a.Count(); ++i) {
        EXPECT_EQ(a.Particles()[i].Position, b.Particles()[i].Position);
        differs |= a.Particles()[i].Position != c.Particles()[i].Position;
    }
    EXPECT_TRUE(differs);
}

TEST(ParticleSystem, FallsFadesAndExpires) {
    ParticleSystem system(1);
    ParticleBurst burst = Coins();
    // With no starting velocity, any drop below zero comes from the system's own downward pull.
    burst.VelocitySpread = glm::vec3(0.0f);
    burst.Velocity = glm::vec3(0.0f);
    system.Emit(burst);
    system.Update(0.4f);
    const Particle& first = system.Particles().front();
    EXPECT_LT(first.Position.y, 0.0f);
    EXPECT_LT(first.Size(), burst.SizeStart);
    EXPECT_LT(first.Color().a, 1.0f);
    system.Update(-1.0f);  // time never runs back
    EXPECT_EQ(system.Count(), 20u);
    // 0.4 + 0.61 = 1.01 passes the longest lifetime. Had the negative step counted, the age would
    // be only 0.01 and the particles would remain.
    system.Update(0.61f);
    EXPECT_EQ(system.Count(), 0u);
}

TEST(ParticleSystem, DropsWhatExceedsItsCapacity) {
    ParticleSystem system(1, 30);
    system.Emit(Coins());
    system.Emit(Coins());
    EXPECT_EQ(system.Count(), 30u);
}

}  // namespace
}  // namespace engine
