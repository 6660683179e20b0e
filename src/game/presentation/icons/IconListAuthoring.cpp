/*
 * Collects the icon ids that economies use and makes an icon list match them. ValidateIcons fills
 * the cache if needed, then removes and adds entries; both steps work from _cachedIds alone.
 * Searches are linear, which keeps the order of first appearance.
 */
#include "game/presentation/icons/IconListAuthoring.h"

#include <algorithm>
#include <cctype>

#include "game/economy/files/LocationEconomy.h"

namespace Tessarn {

namespace {
// An empty id counts as blank too, since all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative char values.
bool IsBlank(const std::string& id) {
    return std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void AddDistinct(std::vector<std::string>& ids, const std::string& id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

// Works for any list of pointer-like records with an IconId and an Upgrades list. Both branches
// are compiled for each list, so a record type needs both members whichever kind is asked for.
template <class Records>
void CollectFrom(const Records& records, IconListAuthoring::Kind kind, std::vector<std::string>& ids) {
    for (const auto& record : records) {
        if (!record) continue;
        if (kind == IconListAuthoring::Kind::Buildings) {
            AddDistinct(ids, record->IconId);
            continue;
        }
        for (const auto& upgrade : record->Upgrades) AddDistinct(ids, upgrade.IconId);
    }
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

std::vector<std::string> IconListAuthoring::CollectIds(Kind kind, const std::vector<const LocationEconomy*>& economies) {
    std::vector<std::string> ids;
    for (const LocationEconomy* economy : economies) {
        if (!economy) continue;
        CollectFrom(economy->Services, kind, ids);
        CollectFrom(economy->Parking, kind, ids);
        CollectFrom(economy->Management, kind, ids);
        CollectFrom(economy->Vaults, kind, ids);
    }
    return ids;
}

void IconListAuthoring::ValidateIcons(IdIconsList& icons, const std::vector<const LocationEconomy*>& economies) {
    // A filled cache wins over the argument: other economies passed later have no effect until
    // ClearCache or TryCacheIds is called.
    if (_cachedIds.empty()) TryCacheIds(economies);
    TryDeleteRedundantIcons(icons);
    TryAddNewIcons(icons);
}

// Needs a filled cache; with an empty one no id is found and the whole list is erased.
void IconListAuthoring::TryDeleteRedundantIcons(IdIconsList& icons) const {
    std::erase_if(icons, [this](const IdIconPair& pair) { return !Contains(_cachedIds, pair.Id); });
}

void IconListAuthoring::TryAddNewIcons(IdIconsList& icons) const {
    // With the cache {b, "", c} and the list {b}, b is already listed, the blank id is skipped and
    // c is appended without a picture.
    for (const auto& id : _cachedIds) {
        if (IsBlank(id)) continue;
        const bool listed = std::any_of(icons.begin(), icons.end(), [&](const IdIconPair& pair) { return pair.Id == id; });
        if (!listed) icons.push_back(IdIconPair{id, {}});
    }
}

}  // namespace Tessarn
