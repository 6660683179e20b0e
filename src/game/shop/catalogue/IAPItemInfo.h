#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/shop/catalogue/IapEconomyData.h"

namespace Tessarn {

/// The catalogue item of one shop economy entry, read through to the entry.
struct IAPItemInfo {
    engine::Shared<IapEconomyData> Entry;

    const std::string& StoreId() const { return Entry->StoreId; }
    const std::string& AdjustId() const { return Entry->AdjustId; }
    float Price() const { return Entry->Price; }
    const Tessarn::RewardArray& RewardArray() const { return Entry->Reward; }
};

}  // namespace Tessarn
