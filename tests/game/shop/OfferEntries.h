/*
 * Builds catalogue entries for offer tests: an entry keeps its defaults apart from the id, kind
 * and conditions passed in, and leaving the condition lists out gives an offer without any.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/shop/catalogue/IapEconomyData.h"

namespace offer_test {

/// A catalogue entry with the given kind and conditions.
inline Tessarn::IapEconomyData Offer(const std::string& storeId, Tessarn::BundleType type,
                                     std::vector<Tessarn::OpenСondition> open = {},
                                     std::vector<Tessarn::CloseCondition> close = {}) {
    Tessarn::IapEconomyData entry;
    entry.StoreId = storeId;
    entry.BundleType = type;
    entry.OpenСonditions = std::move(open);
    entry.CloseСonditions = std::move(close);
    return entry;
}

}  // namespace offer_test
