/*
 * Keeps a duplicate-free list of references to the enabled colliders and answers ray queries by
 * testing them one after another. Both queries run through the same filter, which skips dead
 * references and masked-out layers, and differ only in what they do with a hit. Colliders enter
 * and leave through their own enable and disable hooks, except those already awake at install
 * time, which are collected from the loaded scenes.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneManager.h"

namespace engine {

Physics& Physics::Install(Application& app) {
    // Returning early also keeps the collider classes from being registered a second time.
    if (Physics* existing = app.Find<Physics>()) return *existing;
    app.Classes().Add<BoxCollider>();
    app.Classes().Add<SphereCollider>();
    Physics& physics = app.Install(std::make_unique<Physics>());
    // Colliders that woke before the module existed join now.
    app.Scenes().ForEach([&](Scene& scene) {
        std::vector<Collider*> found;
        for (GameObject* root : scene.Roots()) root->GetComponentsInChildren(found);
        for (Collider* c : found)
            if (c->IsActiveAndEnabled()) physics.Add(*c);
    });
    return physics;
}

Physics* Physics::Find() { return Application::Exists() ? Application::Current().Find<Physics>() : nullptr; }

void Physics::Add(Collider& collider) {
    Ref<Collider> ref(collider);
    // The search makes adding idempotent, so a collider reported twice is still tested once per
    // ray.
    if (std::find(_colliders.begin(), _colliders.end(), ref) == _colliders.end()) _colliders.push_back(ref);
}

void Physics::Remove(Collider& collider) {
    Ref<Collider> ref(collider);
    // Entries whose collider is already gone are swept out in the same pass.
    std::erase_if(_colliders, [&](const Ref<Collider>& c) { return c == ref || !c; });
}

std::size_t Physics::ColliderCount() const {
    return std::count_if(_colliders.begin(), _colliders.end(), [](const Ref<Collider>& c) { return bool(c); });
}

template <class F>
void Physics::ForEachCandidate(const Ray& ray, float maxDistance, std::uint32_t layerMask, F&& f) const {
    for (const Ref<Collider>& ref : _colliders) {
        Collider* collider = ref.TryGet();
        // Layer 3 gives the bit 8, so a mask of 8 or 12 lets it through and a mask of 4 skips it.
        if (!collider || !(collider->LayerBit() & layerMask)) continue;
        if (auto hit = collider->Raycast(ray, maxDistance)) f(*hit);
    }
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) const {
    std::optional<RaycastHit> nearest;
    ForEachCandidate(ray, maxDistance, layerMask, [&](const RaycastHit& hit) {
        // The strict comparison keeps the collider listed first when two hits are equally far.
        if (!nearest || hit.Distance < nearest->Distance) nearest = hit;
    });
    return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) const {
    std::vector<RaycastHit> hits;
    ForEachCandidate(ray, maxDistance, layerMask, [&](const RaycastHit& hit) { hits.push_back(hit); });
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.Distance < b.Distance; });
    return hits;
}

}  // namespace engine
