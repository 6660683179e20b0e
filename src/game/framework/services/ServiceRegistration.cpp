/*
 * Collects service registrations in whatever sequence they are added and hands out a sorted copy
 * without duplicates, leaving the stored entries as they were.
 */
#include "game/framework/services/ServiceRegistration.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace Tessarn {

ServiceTable& ServiceTable::Add(std::string_view name, int order, ServiceInfo info, MakeFunction make) {
    _entries.push_back({order, {name, info, make}});
    return *this;
}

std::vector<ServiceRegistration> ServiceTable::Registrations() const {
    std::vector<Entry> sorted = _entries;
    // A stable sort lets the first added win a shared place: of A and B, both added at 10, A
    // stays. For a repeated name the lower order wins, even if it was added last.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.Order < b.Order; });
    std::vector<ServiceRegistration> registrations;
    std::set<std::string_view> names;
    std::set<int> orders;
    for (const Entry& e : sorted) {
        // Two classes at one place would start in whichever order their folders were called.
        if (!names.insert(e.Registration.Name).second || !orders.insert(e.Order).second) {
            engine::Log::Error("[Services] \"{}\" is registered twice or shares the place {}; the later one is dropped",
                               e.Registration.Name, e.Order);
            continue;
        }
        registrations.push_back(e.Registration);
    }
    return registrations;
}

}  // namespace Tessarn
