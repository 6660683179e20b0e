#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace Tessarn {

/// The sections of the shop window.
ENGINE_ENUM(ShopBarType, std::int32_t, Reward = 0, Chest = 1, Managers = 2, Gems = 3, IncomeBoost = 4,
            BundlesRegular = 5, BundlesTimeLimited = 6, ResourceBoost = 7)

/// One section's focus point: the spot that is centred when the shop scrolls to it, and whose
/// height against the view's marker tells which section is in view.
struct ShopBarInfo {
    ShopBarType Type = ShopBarType::Reward;
    engine::Ref<engine::RectTransform> Focus;
    static void Describe(engine::ClassBuilder<ShopBarInfo>& c);
};

}  // namespace Tessarn
