#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Tessarn {

class ShopManagerView;

/// The shop's section of paid manager cards.
class ShopManagerBar : public engine::Component {
    ENGINE_CLASS(ShopManagerBar, engine::Component)
public:
    static void Describe(engine::ClassBuilder<ShopManagerBar>& c);

    /// The cards, in the order they stand in the template.
    std::vector<engine::Ref<ShopManagerView>> ManagerBars;

    /// Writes every card's perk text and refreshes it.
    void UpdateView();
};

}  // namespace Tessarn
