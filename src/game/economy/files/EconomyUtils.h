#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Reflect.h"
#include "game/economy/files/EconomyFileCache.h"

namespace Tessarn {

/// The global economy files, each in the group that the configuration names under its type.
struct EconomyUtils {
    /// The file of type T, found by T's simple name; none when no group has it.
    template <engine::Described T>
    static engine::Shared<T> GetEconomy() {
        return EconomyFileCache::Current().Global<T>(engine::ClassOf<T>().Name);
    }
    /// The game minutes between economy ticks, the global constant "IncomeGeneration"; a missing
    /// value or one that is not a positive whole number is logged and gives 1.
    static std::int32_t IncomeGenerationMinutes();
    /// The economy settings' start location: where a new player begins.
    static std::string StartLocationId();
};

/// The location economy files, in the location group.
struct LocationInfoUtil {
    static ABGroup EconomyAbGroup() { return EconomyFileCache::Current().EconomyAbGroup; }
    static void SetEconomyAbGroup(ABGroup group) { EconomyFileCache::Current().EconomyAbGroup = group; }

    /// The economy file named by a location record's `Economy`, cached by its `Id`.
    template <class T, class Info>
    static engine::Shared<T> GetLocationEconomy(const Info& info) {
        return EconomyFileCache::Current().Location<T>(info.Id, info.Economy);
    }
    static void ResetCache() { EconomyFileCache::Current().ResetLocationCache(); }

    /// The id with its number raised by one, keeping its width: "Location1" gives "Location2",
    /// "Location09" gives "Location10". An id without a number gets "1".
    static std::string GetNextLocationId(std::string_view locationId);
};

/// Selects the economy files' A/B group from the "EconomyAB" text (a member name or a number; any
/// other text selects GroupA with a warning).
void SelectEconomyGroup(std::string_view economyAbText);

}  // namespace Tessarn
