/*
 * Decides for one catalogue entry whether it may open on a given trigger and whether one of its
 * close conditions holds now. TryActivateBundle first checks that the entry lists the trigger,
 * then passes its open conditions one after another to Holds; ClosingCondition walks the close
 * conditions itself and names the one that decided. Everything is read from the context of the
 * call, and nothing is kept between calls. A null Progress, Statistic or Buildings counts as no
 * record, no purchase or no open building rather than as an error. Parameters arrive as text and
 * are parsed again at each check.
 */
#include "game/shop/bundles/IapConditionUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/progress/GeneralStatistic.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/world/buildings/ServiceBuilding.h"
#include "game/world/buildings/ServiceBuildingsSystem.h"

namespace Tessarn {
namespace {

using OpenType = OpenСonditionType;
using CloseType = CloseСonditionType;

void LogBadParam(const IapEconomyData& iap, std::string_view kind, const std::string& param) {
    engine::Log::Error("[Shop] ShopEconomy.json: \"{}\" condition {} has the parameter \"{}\" that does not parse; "
                       "the offer is passed over in this check",
                       iap.StoreId, kind, param);
}

// Without a RegistrationDay record the count starts at Unix time 0, so the player looks decades
// old: MoreTime then holds for ordinary thresholds and LessTime does not. With a record 90 seconds
// before Now the result is 1.5, as the fraction is kept.
double MinutesSinceRegistration(const IapConditionContext& context) {
    std::int64_t registration = 0;
    if (context.Progress)
        if (auto found = context.Progress->ActionEventUnixTime.find("RegistrationDay");
            found != context.Progress->ActionEventUnixTime.end())
            registration = found->second;
    return static_cast<double>(context.Now - registration) / 60.0;
}

// The presence of the id is what counts; the stored number of purchases is not looked at.
bool Bought(const IapConditionContext& context, const std::string& storeId) {
    return context.Statistic && context.Statistic->IapPurchaseData.contains(storeId);
}

template <class E>
std::optional<E> ParseName(const IapEconomyData& iap, std::string_view kind, const std::string& param) {
    auto value = engine::ParseEnum<E>(param);
    if (!value) LogBadParam(iap, kind, param);
    return value;
}

bool ManagerOwned(const IapConditionContext& context, ManagerOfferType offer) {
    return std::find(context.OwnedManagers.begin(), context.OwnedManagers.end(), offer) != context.OwnedManagers.end();
}

// A building in any state but Open does not count, nor does a missing one.
bool ServiceOpen(const IapConditionContext& context, BuildingType type) {
    if (!context.Buildings) return false;
    auto building = context.Buildings->GetBuilding(type);
    return building && building->State() == BuildingState::Open;
}

// A plain lookup that leaves the progress as it was: an unknown id gives a null reference, not a
// new record.
engine::Shared<LocationModel> SavedLocation(const IapConditionContext& context, const std::string& id) {
    if (!context.Progress) return {};
    auto found = context.Progress->Locations.find(id);
    return found == context.Progress->Locations.end() ? engine::Shared<LocationModel>() : found->second;
}

/// One open condition; none when its parameter does not parse.
std::optional<bool> Holds(const IapConditionContext& context, const IapEconomyData& iap, const OpenСondition& condition,
                          OpenType triggered, const std::string& args) {
    const std::string& param = condition.СonditionParam;
    const std::string kind = engine::EnumName(condition.OpenСonditionType);
    // Logs at the point of failure, so a case that uses it just has to return nullopt.
    auto number = [&]() -> std::optional<double> {
        auto value = IapConditionUtils::ParseNumber(param);
        if (!value) LogBadParam(iap, kind, param);
        return value;
    };
    auto whole = [&]() -> std::optional<std::int32_t> {
        auto value = IapConditionUtils::ParseWhole(param);
        if (!value) LogBadParam(iap, kind, param);
        return value;
    };
    switch (condition.OpenСonditionType) {
        case OpenType::Nope:
        case OpenType::Delay:
        case OpenType::BundleGroupViewId:
        case OpenType::BundleGroupPriority:
            // These kinds do not restrict the opening, but Delay is still parsed, so an unreadable
            // delay keeps the offer shut.
            if (condition.OpenСonditionType == OpenType::Delay && !number()) return std::nullopt;
            // A priority that does not read counts 0 where offers are ordered, and says so there.
            return true;
        case OpenType::MoreTime: {
            auto minutes = number();
            if (!minutes) return std::nullopt;
            // The comparison is strict here and in LessTime: at exactly 60 minutes neither
            // MoreTime "60" nor LessTime "60" holds.
            return MinutesSinceRegistration(context) > *minutes;
        }
        case OpenType::LessTime: {
            auto minutes = number();
            if (!minutes) return std::nullopt;
            return MinutesSinceRegistration(context) < *minutes;
        }
        case OpenType::Progress: {
            // The last underscore separates the id from the fraction, so an id may contain
            // underscores itself: "Old_Town_0.5" gives the id "Old_Town" and 0.5. An underscore at
            // position 0 would leave an empty id and is refused.
            const auto split = param.rfind('_');
            if (split == std::string::npos || split == 0) {
                LogBadParam(iap, kind, param);
                return std::nullopt;
            }
            auto fraction = IapConditionUtils::ParseNumber(std::string_view(param).substr(split + 1));
            if (!fraction) {
                LogBadParam(iap, kind, param);
                return std::nullopt;
            }
            // No active location means no record to read; one is not made for the check.
            if (!context.Progress || !context.Progress->ActiveLocation || context.Progress->ActiveLocation->empty())
                return false;
            // The named location must be the active one and the progress must be past the
            // fraction; with "Old_Town_0.5" a progress of exactly 0.5 does not hold.
            return *context.Progress->ActiveLocation == param.substr(0, split) && *fraction < context.LocationProgress;
        }
        case OpenType::Payer: {
            auto value = whole();
            if (!value) return std::nullopt;
            const bool payer = context.Statistic && !context.Statistic->IapPurchaseData.empty();
            // 0 asks for a player without purchases, and any other whole number for one with at
            // least one on record. Missing statistics count as no purchases.
            return *value == 0 ? !payer : payer;
        }
        case OpenType::ExpiredBundleID: {
            const bool expired = context.Statistic && std::find(context.Statistic->BundleExpiredData.begin(),
                                                                context.Statistic->BundleExpiredData.end(),
                                                                param) != context.Statistic->BundleExpiredData.end();
            if (!expired) return false;
            // Under other triggers a past expiry is enough. Take an entry that waits for both A
            // and B: when A expires first, the B condition fails; when B expires later, the A
            // condition still holds because the entry names B in its other condition.
            if (triggered != OpenType::ExpiredBundleID) return true;
            // On an expiry, only the entries that name the offer that just expired follow it.
            return std::any_of(iap.OpenСonditions.begin(), iap.OpenСonditions.end(), [&](const OpenСondition& c) {
                return c.OpenСonditionType == OpenType::ExpiredBundleID && c.СonditionParam == args;
            });
        }
        case OpenType::PurchasedIap:
            // During a purchase the id just bought must be this one, so an old purchase of it does
            // not open the offer when something else is bought. Other triggers look at the
            // purchase history.
            return triggered == OpenType::PurchasedIap ? param == args : Bought(context, param);
        case OpenType::ManagerBought: {
            auto offer = engine::ParseEnum<ManagerOfferType>(param);
            return offer && ManagerOwned(context, *offer);
        }
        case OpenType::TriggerChest:
            // The chest records use prefixed keys: a parameter of "3" is looked up as "Chest3".
            return context.Statistic && context.Statistic->ChestPurchaseData.contains("Chest" + param);
        case OpenType::OpenNewLocation: {
            // This can hold during its own trigger alone; under another one, an entry with this
            // condition stays shut.
            if (triggered != OpenType::OpenNewLocation || args.empty() || args != param || !context.Progress)
                return false;
            auto location = ProgressSurfingService::GetOrCreateLocation(*context.Progress, param, LocationType::Regular);
            return location && location->LastUnixTime < 1;
        }
        case OpenType::GemBoughtCount: {
            auto wanted = whole();
            if (!wanted) return std::nullopt;
            // Purchases are summed over the Gem entries and must equal the wanted number exactly.
            // Two gem entries bought 2 and 1 times give 3, which meets "3" but not "2", so one
            // more purchase can rule the offer out again. With nothing to sum, "0" holds.
            std::int64_t sum = 0;
            if (context.Entries && context.Statistic)
                for (const auto& entry : *context.Entries)
                    if (entry && entry->BundleType == BundleType::Gem)
                        if (auto found = context.Statistic->IapPurchaseData.find(entry->StoreId);
                            found != context.Statistic->IapPurchaseData.end())
                            sum += found->second;
            return sum == *wanted;
        }
        case OpenType::FirstEventLocationEnter: {
            if (triggered != OpenType::FirstEventLocationEnter || args.empty() || args != param) return false;
            // No record is made here, so a location that is not in the progress gives false; a
            // saved one holds while its LastUnixTime is below 1.
            auto location = SavedLocation(context, param);
            return location && location->LastUnixTime < 1;
        }
        case OpenType::PurchasedService: {
            auto type = ParseName<BuildingType>(iap, kind, param);
            if (!type) return std::nullopt;
            // The building's state matters during the service trigger; under other triggers a
            // readable name is enough for this condition.
            return triggered != OpenType::PurchasedService || ServiceOpen(context, *type);
        }
    }
    // Each case above returns, so this is reached when the stored value matches none of the listed
    // kinds. The offer then stays shut, as with a bad parameter.
    engine::Log::Error("[Shop] ShopEconomy.json: \"{}\" has an open condition of no known kind ({})", iap.StoreId,
                       static_cast<std::int32_t>(condition.OpenСonditionType));
    return std::nullopt;
}

}  // namespace

std::optional<double> IapConditionUtils::ParseNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars does not accept a leading plus, so one is removed by hand: " +2.5 " reads as 2.5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    // from_chars ignores the locale. The fixed format takes no exponent: on "1e3" it stops at the
    // e, and the end check below then rejects the text, as it does for the comma in "2,5".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // The finite check is needed because from_chars reads "inf" and "nan" without an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Stricter than ParseNumber: a leading plus, a fraction such as "5.0" or a value outside 32 bits
// gives nullopt, not a rounded or clipped number.
std::optional<std::int32_t> IapConditionUtils::ParseWhole(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The pointer refers to the string inside the entry, so it is valid only while the entry and its
// condition list stay unchanged. When a kind is listed twice, the first one wins.
const std::string* IapConditionUtils::Param(const IapEconomyData& iap, OpenСonditionType kind) {
    for (const auto& condition : iap.OpenСonditions)
        if (condition.OpenСonditionType == kind) return &condition.СonditionParam;
    return nullptr;
}

const std::string* IapConditionUtils::Param(const IapEconomyData& iap, CloseСonditionType kind) {
    for (const auto& condition : iap.CloseСonditions)
        if (condition.CloseСonditionType == kind) return &condition.СonditionParam;
    return nullptr;
}

// Keeps two cases apart: no such condition gives 0, while a condition with unreadable text gives
// nullopt, so that the caller can report it.
std::optional<std::int32_t> IapConditionUtils::WholeParam(const IapEconomyData& iap, OpenСonditionType kind) {
    const std::string* param = Param(iap, kind);
    if (!param) return 0;
    return ParseWhole(*param);
}

std::int32_t IapConditionUtils::Priority(const IapEconomyData& iap) {
    if (auto value = WholeParam(iap, OpenType::BundleGroupPriority)) return *value;
    // Param cannot be null here, since WholeParam gives nullopt only after it has found the
    // condition.
    LogBadParam(iap, "BundleGroupPriority", *Param(iap, OpenType::BundleGroupPriority));
    return 0;
}

std::optional<std::int64_t> IapConditionUtils::DurationSeconds(const IapEconomyData& iap) {
    const std::string* param = Param(iap, CloseType::Time);
    if (!param) return std::nullopt;
    auto minutes = ParseNumber(*param);
    // A negative duration counts as none, so it does not close the offer at once.
    if (!minutes || *minutes < 0) return std::nullopt;
    // Saturate: a designer's huge number must not wrap into a past end.
    const double seconds = std::min(*minutes * 60.0, static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    // The cast cuts the fraction of a second: 2.5 minutes give 150, and 0.99 minutes (59.4
    // seconds) give 59.
    return static_cast<std::int64_t>(seconds);
}

bool IapConditionUtils::TryActivateBundle(const IapConditionContext& context, const IapEconomyData& iap,
                                          OpenСonditionType triggered, const std::string& args) {
    // An entry without conditions may open on every trigger.
    if (iap.OpenСonditions.empty()) return true;
    // The entry must list the trigger's own kind, so a purchase does not open an offer that waits
    // for a location, even if the rest of its conditions would hold.
    const bool triggeredHere = std::any_of(iap.OpenСonditions.begin(), iap.OpenСonditions.end(),
                                           [&](const OpenСondition& c) { return c.OpenСonditionType == triggered; });
    if (!triggeredHere) return false;
    for (const auto& condition : iap.OpenСonditions) {
        auto holds = Holds(context, iap, condition, triggered, args);
        // A parameter that does not parse keeps this offer shut; the other offers are still checked.
        if (!holds || !*holds) return false;
        // During the service trigger an open building settles the check: conditions listed before
        // this one have been tested, those after it are not read. Their order in the entry
        // therefore matters.
        if (condition.OpenСonditionType == OpenType::PurchasedService && triggered == OpenType::PurchasedService)
            return true;
    }
    return true;
}

std::optional<CloseСonditionType> IapConditionUtils::ClosingCondition(const IapConditionContext& context,
                                                                         const IapEconomyData& iap) {
    // Nope is a result here, not the absence of one: the optional has a value, so TryCloseBundle
    // is true for an inactive entry.
    if (!iap.IsActive) return CloseType::Nope;
    for (const auto& condition : iap.CloseСonditions) {
        const std::string& param = condition.СonditionParam;
        const std::string kind = engine::EnumName(condition.CloseСonditionType);
        bool holds = false;
        switch (condition.CloseСonditionType) {
            case CloseType::Nope:
                break;
            case CloseType::Time: {
                // The duration comes from the entry's first Time condition; the parse below serves
                // to log unreadable text. A negative number parses but gives no duration, so it
                // passes without a log line and does not close the offer.
                auto duration = DurationSeconds(iap);
                if (!ParseNumber(param)) {
                    LogBadParam(iap, kind, param);
                    break;
                }
                if (!context.Progress || !duration) break;
                // The start time is kept in the open offer, not in the entry, so an offer that is
                // not open cannot run out.
                for (const auto& open : context.Progress->ActiveIapsModel)
                    if (open && open->StoreId == iap.StoreId) {
                        // Strictly past the end: with 150 seconds and a start at 1000, the
                        // condition holds from 1151 on, not yet at 1150.
                        holds = context.Now - open->StartUnixTime > *duration;
                        break;
                    }
                break;
            }
            case CloseType::BundlePurchaseCount: {
                auto wanted = ParseWhole(param);
                if (!wanted) {
                    LogBadParam(iap, kind, param);
                    break;
                }
                if (!context.Statistic) break;
                auto found = context.Statistic->IapPurchaseData.find(iap.StoreId);
                // A purchase record must exist, so a parameter of "0" does not close an offer
                // without one.
                holds = found != context.Statistic->IapPurchaseData.end() && found->second >= *wanted;
                break;
            }
            case CloseType::PurchasedIap:
                holds = Bought(context, param);
                break;
            case CloseType::ManagerBought: {
                auto offer = engine::ParseEnum<ManagerOfferType>(param);
                holds = offer && ManagerOwned(context, *offer);
                break;
            }
            case CloseType::EventPurchasedIap:
                holds = context.Statistic && std::find(context.Statistic->EventsPurchases.begin(),
                                                       context.Statistic->EventsPurchases.end(),
                                                       param) != context.Statistic->EventsPurchases.end();
                break;
            case CloseType::PurchasedService: {
                // This kind decides the outcome alone, whether the building is open or not, so
                // close conditions listed after it are not read.
                auto type = ParseName<BuildingType>(iap, kind, param);
                if (!type) return std::nullopt;
                if (ServiceOpen(context, *type)) return CloseType::PurchasedService;
                return std::nullopt;
            }
        }
        // The first condition that holds is reported; later ones in the list may hold as well.
        if (holds) return condition.CloseСonditionType;
    }
    return std::nullopt;
}

}  // namespace Tessarn
