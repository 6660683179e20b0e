#pragma once
#include <vector>

#include "game/economy/files/EconomyFile.h"
#include "game/shop/catalogue/IapEconomyData.h"

namespace Tessarn {

/// The shop economy file: everything sold for real money, in the order offers are examined.
struct ShopEconomy : EconomyFile {
    using Super = EconomyFile;

    std::vector<IapEconomyData> IapsEconomy;

    static void Describe(engine::ClassBuilder<ShopEconomy>& c) { c.Field<&ShopEconomy::IapsEconomy>("IapsEconomy"); }
};

}  // namespace Tessarn
