/*
 * Connects callers to the economy file cache: it fetches the global economy, sets the location
 * group from configuration text and derives the id of the following location.
 */
#include "game/economy/files/EconomyUtils.h"

#include <charconv>

#include "engine/core/Log.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/framework/services/ExternalServiceFactories.h"
#include "game/framework/services/Get.h"

namespace Tessarn {

// The qualified name is needed because, inside Get, a plain GlobalEconomy means this function and
// not the type.
engine::Shared<GlobalEconomy> Get::GlobalEconomy() { return EconomyUtils::GetEconomy<Tessarn::GlobalEconomy>(); }

void SelectEconomyGroup(std::string_view economyAbText) {
    LocationInfoUtil::SetEconomyAbGroup(ParseAbGroupOrA(economyAbText, "GameConfigs \"EconomyAB\""));
}

std::string LocationInfoUtil::GetNextLocationId(std::string_view locationId) {
    std::size_t digits = locationId.find_first_of("0123456789");
    if (digits == std::string_view::npos) digits = locationId.size();
    std::string_view prefix = locationId.substr(0, digits);
    std::string_view number = locationId.substr(digits);
    // Stays 0 when there are no digits, so "Location" becomes "Location1" without a warning.
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (!number.empty() && (error != std::errc() || end != number.data() + number.size()))
        engine::Log::Warning("[Economy] Location id \"{}\" does not end in a number", locationId);
    std::string next = std::to_string(value + 1);
    // Restores leading zeros: "007" gives 8, padded to "008". "99" gives "100", which is already
    // longer and is left alone.
    if (next.size() < number.size()) next.insert(0, number.size() - next.size(), '0');
    return std::string(prefix) + next;
}

}  // namespace Tessarn
