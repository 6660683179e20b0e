/*
 * Answers shortage requests with a sound and a hint, and holds the curve that converts coins to
 * gems and back. The curve's two parameters are replaced whenever a location is loaded, so the
 * same coin amount can cost different gems at different locations. GetHCPrice and GetSCAmount are
 * inverses over those parameters, and a change to one formula has to be matched in the other.
 */
#include "game/economy/wallet/NotEnoughCurrencyService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Enum.h"
#include "game/economy/files/ConstantReader.h"
#include "game/economy/files/EconomyConstants.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/presentation/audio/AudioEvents.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationInfo.h"

namespace Tessarn {

void NotEnoughCurrencyService::Init() {
    Subscribe<EventRequestNotEnoughCurrency>(engine::Bind<&NotEnoughCurrencyService::OnNotEnoughCurrency>(this));
    // Requests can be published on either the service bus or the view bus, so the same handler
    // listens on both.
    SubscribeOnView<EventRequestNotEnoughCurrency>(engine::Bind<&NotEnoughCurrencyService::OnNotEnoughCurrency>(this));
    Subscribe<EventLocationLoaded>(engine::Bind<&NotEnoughCurrencyService::OnLocationLoaded>(this));
}

void NotEnoughCurrencyService::OnNotEnoughCurrency(const EventRequestNotEnoughCurrency& request) {
    PublishOnView(EventAudioTrigger{.Key = kShortageSound});
    // No window: the player is pointed at the counter of what is missing.
    PublishOnView(EventRequestShowHintOnCurrencyPanel{.CurrencyType = request.CurrencyType});
}

void NotEnoughCurrencyService::OnLocationLoaded(const EventLocationLoaded& loaded) {
    // The name is used only to say in a report where a constant was expected; a location without
    // info gets a general phrase instead.
    const std::string file = loaded.Info ? loaded.Info->Economy + ".json" : std::string("the location's economy file");
    const auto read = [&](std::string_view key, double& into) {
        const auto text = loaded.Economy ? loaded.Economy->GetLocationConstantValue(key) : std::nullopt;
        // Each parameter is replaced on its own, so one that can't be read keeps the value of the
        // location before.
        if (const auto value = ReadNumberConstant(text, file, key, true, "the coin price in gems keeps its last value"))
            into = *value;
    };
    read(LocationConstant::NotEnoughCoinsParamA, _paramA);
    read(LocationConstant::NotEnoughCoinsParamB, _paramB);
}

float NotEnoughCurrencyService::GetHCPrice(float scAmount) const {
    // A negative base with a fractional exponent would make pow return NaN, so negative and NaN
    // amounts are taken as 0 coins.
    const double coins = std::isnan(scAmount) ? 0.0 : std::max(0.0, static_cast<double>(scAmount));
    // With parameters 0.5 and 2, 100 coins cost 100^0.5 x 2 = 20 gems. The result is not rounded
    // here; the window that shows it rounds up. Before any location is loaded both parameters are
    // 0 and the price is 0.
    return static_cast<float>(std::pow(coins, _paramA) * _paramB);
}

std::int32_t NotEnoughCurrencyService::GetSCAmount(float hcPrice) const {
    // Before a location has given its curve both parameters are 0: no gem buys a coin.
    if (_paramA <= 0 || _paramB <= 0) return 0;
    const double gems = std::isnan(hcPrice) ? 0.0 : std::max(0.0, static_cast<double>(hcPrice));
    // The inverse of the example in GetHCPrice: 20 gems give (20 / 2)^(1 / 0.5) = 10^2 = 100
    // coins. The rounding absorbs the small errors of pow, so a result of 99.9999 still counts as
    // 100.
    return Utils::SaturatingToInt32(std::round(std::pow(gems / _paramB, 1.0 / _paramA)));
}

}  // namespace Tessarn
