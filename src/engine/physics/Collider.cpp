/*
 * Keeps a collider in the Physics list while it is enabled, and turns its clamped layer number
 * into the mask bit that queries test.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace engine {

void Collider::Describe(ClassBuilder<Collider>& c) { c.Field<&Collider::Layer>("layer"); }

std::uint32_t Collider::LayerBit() const { return 1u << std::clamp(Layer, 0, 31); }

void Collider::OnEnable() {
    if (Physics* physics = Physics::Find()) physics->Add(*this);
}

void Collider::OnDisable() {
    if (Physics* physics = Physics::Find()) physics->Remove(*this);
}

}  // namespace engine
