#pragma once
#include <string>

#include "engine/core/Ref.h"

namespace Tessarn {

struct IAPItemInfo;

/// The price text of a store item: the open item's, else the catalogue item's (the store's text
/// once it answered), else the shop file's price of the id, else empty. An item that is not open
/// still shows what it will cost.
std::string StoreItemPriceText(const engine::Shared<IAPItemInfo>& openItem, const std::string& storeId);

/// Whether the catalogue sells the store id at all, open or not.
bool IsInCatalogue(const std::string& storeId);

/// The first open catalogue item sold under the store id; none when the catalogue does not offer it.
engine::Shared<IAPItemInfo> FindOpenStoreItem(const std::string& storeId);

}  // namespace Tessarn
