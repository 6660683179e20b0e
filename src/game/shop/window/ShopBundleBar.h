#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/shop/catalogue/IapEconomyData.h"

namespace Tessarn {

class BundleViewContainer;

/// A section of the shop window that shows open bundle offers of some kinds. The window template
/// places one per section; the window refreshes each when it shows.
class ShopBundleBar : public engine::Component {
    ENGINE_CLASS(ShopBundleBar, engine::Component)
public:
    static void Describe(engine::ClassBuilder<ShopBundleBar>& c);

    /// The kinds of bundle this section shows.
    std::vector<Tessarn::BundleType> BundleTypes;
    /// The bundle views the section holds now, one per open collection of its kinds.
    std::vector<engine::Ref<BundleViewContainer>> Containers;

    /// Fills the section with one container per open collection of its kinds, from the open
    /// offers; an empty section hides itself.
    void Refresh();
    /// Returns every container to its pool.
    void Clear();
};

}  // namespace Tessarn
