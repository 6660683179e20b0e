#pragma once
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/presentation/icons/IconTypes.h"
#include "game/shop/catalogue/IapEconomyData.h"

namespace Tessarn {

/// The catalogue item of one shop economy entry, read through to the entry.
struct IAPItemInfo {
    engine::Shared<IapEconomyData> Entry;
    /// The price text of buttons: "4,99USD" until the store gives its own text.
    std::string LocalizePrice;
    std::optional<Sprite> Icon;

    const std::string& StoreId() const { return Entry->StoreId; }
    const std::string& AdjustId() const { return Entry->AdjustId; }
    float Price() const { return Entry->Price; }
    bool IsConsumable() const { return Entry->IsConsumable; }
    Tessarn::BundleType BundleType() const { return Entry->BundleType; }
    const Tessarn::RewardArray& RewardArray() const { return Entry->Reward; }

    /// The item of an entry, priced "4,99USD" until the store gives its own text.
    static engine::Shared<IAPItemInfo> Make(engine::Shared<IapEconomyData> entry, std::optional<Sprite> icon);
    /// Two decimals with a decimal comma, then "USD", whatever the machine's locale.
    static std::string InitialPriceText(float price);
};

}  // namespace Tessarn
