#pragma once
#include <string>
#include <vector>

#include "game/presentation/icons/IconTypes.h"

namespace Tessarn {

class LocationEconomy;

/// Keeps an icon asset's list in step with the economy files while the data is prepared; never
/// used while the game runs. Entries that stay keep their sprites and their order.
class IconListAuthoring {
public:
    enum class Kind { Buildings, Upgrades };

    explicit IconListAuthoring(Kind kind) : _kind(kind) {}

    /// The distinct icon ids of every building list (services, parking, management, vaults) of
    /// every economy given, in order of first appearance; for upgrades, those of their upgrades.
    static std::vector<std::string> CollectIds(Kind kind, const std::vector<const LocationEconomy*>& economies);

    /// Reads the ids when the cache is empty, drops entries no economy uses, then adds an entry
    /// without a sprite for every new id that is not blank.
    void ValidateIcons(IdIconsList& icons, const std::vector<const LocationEconomy*>& economies);
    void TryCacheIds(const std::vector<const LocationEconomy*>& economies) { _cachedIds = CollectIds(_kind, economies); }
    void TryDeleteRedundantIcons(IdIconsList& icons) const;
    void TryAddNewIcons(IdIconsList& icons) const;
    /// The next validation reads the economy files again.
    void ClearCache() { _cachedIds.clear(); }
    const std::vector<std::string>& CachedIds() const { return _cachedIds; }

private:
    Kind _kind;
    std::vector<std::string> _cachedIds;
};

}  // namespace Tessarn
