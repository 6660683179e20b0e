#include "game/shop/catalogue/IAPItemInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Tessarn {

engine::Shared<IAPItemInfo> IAPItemInfo::Make(engine::Shared<IapEconomyData> entry, std::optional<Sprite> icon) {
    auto item = engine::MakeShared<IAPItemInfo>();
    item->LocalizePrice = InitialPriceText(entry->Price);
    item->Entry = std::move(entry);
    item->Icon = std::move(icon);
    return item;
}

std::string IAPItemInfo::InitialPriceText(float price) {
    // Whole cents in an integer, so the text never depends on the locale of the formatting library.
    const double value = std::isfinite(price) ? std::fabs(static_cast<double>(price)) : 0.0;
    const auto cents = static_cast<long long>(std::min(value, 1e9) * 100.0 + 0.5);
    return fmt::format("{}{},{:02}USD", price < 0 ? "-" : "", cents / 100, cents % 100);
}

}  // namespace Tessarn
