#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/shop/catalogue/IapEconomyData.h"

namespace Tessarn {

struct ActiveIapModel;
struct GeneralStatistic;
struct PlayerProgressData;
class ServiceBuildingsSystem;

/// What the offer conditions read. The service fills it from the live game; tests fill it by hand.
struct IapConditionContext {
    PlayerProgressData* Progress = nullptr;
    GeneralStatistic* Statistic = nullptr;
    const ServiceBuildingsSystem* Buildings = nullptr;
    /// Every entry of the shop economy file (the gem count sums those of type Gem).
    const std::vector<engine::Shared<IapEconomyData>>* Entries = nullptr;
    /// Unix seconds of the trusted clock.
    std::int64_t Now = 0;
    float LocationProgress = 0;
    std::vector<ManagerOfferType> OwnedManagers;
};

/// The opening and closing rules of the catalogue's offers.
class IapConditionUtils {
public:
    /// True when the entry may open on this trigger; `args` is the trigger's store or location id.
    static bool TryActivateBundle(const IapConditionContext& context, const IapEconomyData& iap,
                                  OpenСonditionType triggered, const std::string& args);
    /// The close condition that holds for the entry, when one does; an inactive entry counts as
    /// closed (Nope).
    static std::optional<CloseСonditionType> ClosingCondition(const IapConditionContext& context,
                                                                  const IapEconomyData& iap);
    static bool TryCloseBundle(const IapConditionContext& context, const IapEconomyData& iap) {
        return ClosingCondition(context, iap).has_value();
    }

    /// A decimal number written the en-US way ("2.5"), whatever the device's own format is.
    static std::optional<double> ParseNumber(std::string_view text);
    static std::optional<std::int32_t> ParseWhole(std::string_view text);
    /// The whole number of the entry's condition of that kind; 0 when it has none.
    static std::optional<std::int32_t> WholeParam(const IapEconomyData& iap, OpenСonditionType kind);
    /// The entry's BundleGroupPriority; 0 without one, and 0 with a log line when it does not parse.
    static std::int32_t Priority(const IapEconomyData& iap);
    /// The parameter of the entry's first condition of that kind, when it has one.
    static const std::string* Param(const IapEconomyData& iap, OpenСonditionType kind);
    static const std::string* Param(const IapEconomyData& iap, CloseСonditionType kind);
    /// The offer's `Time` close condition in whole seconds, when it has a valid one.
    static std::optional<std::int64_t> DurationSeconds(const IapEconomyData& iap);
};

}  // namespace Tessarn
