#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "game/shop/bundles/BundleSettings.h"
#include "game/shop/catalogue/ShopEconomy.h"

namespace content {

/// The shop economy files read, by path ("GroupA/ShopEconomy").
using ShopFiles = std::map<std::string, engine::Shared<Tessarn::ShopEconomy>>;

/// The real-money catalogue of each shop economy file: store ids plain, unique and none a key the
/// progress keeps for itself; each entry's title "<StoreId>.Title" and its promotion text in the sheet Shop. Each fault is
/// one line naming the file and the entry.
void CheckShopCatalogue(const ShopFiles& shops, const std::function<bool(const std::string&, const std::string&)>& hasText);
/// Each of the nine paid manager offers is sold by exactly one manager entry of the file, and
/// every manager entry grants exactly one offer.
void CheckManagerOffers(const std::string& path, const Tessarn::ShopEconomy& shop);

/// The bundle offers of each shop economy file: whole ids that do not repeat; condition parameters
/// that read as their kind needs; time-limited offers with a time and a HUD icon; group priorities
/// whole; no group larger than the slots of its view.
void CheckBundleOffers(const ShopFiles& shops, const Tessarn::BundleSettings* settings, const std::string& assetsRoot);

}  // namespace content
