#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace engine {

class Application;

/// Every layer.
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

/// Ray queries against the active colliders of the loaded scenes. Installed once in the
/// Application; colliders join it while they are active and enabled. A plain list with a bounds
/// test per collider: meant for some hundreds of colliders.
class Physics : public Lifetime {
public:
    /// Installs the module in the application (once; a second call returns the first).
    static Physics& Install(Application& app);
    /// The current application's module, or nullptr when none is installed.
    static Physics* Find();

    /// The nearest hit within maxDistance on a layer in the mask. A ray that starts inside a
    /// collider does not hit that collider.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1e6f,
                                      std::uint32_t layerMask = kAllLayers) const;
    /// Every hit, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = 1e6f,
                                       std::uint32_t layerMask = kAllLayers) const;

    std::size_t ColliderCount() const;

private:
    friend class Collider;
    void Add(Collider& collider);
    void Remove(Collider& collider);
    template <class F>
    void ForEachCandidate(const Ray& ray, float maxDistance, std::uint32_t layerMask, F&& f) const;

    std::vector<Ref<Collider>> _colliders;
};

}  // namespace engine
