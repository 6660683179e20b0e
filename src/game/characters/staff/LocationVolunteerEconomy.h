#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Reflect.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

/// A volunteer post of a location: the card that fills it, from which level, where and how long.
struct LocationVolunteerEconomy {
    Tessarn::CardType CardType = CardType::None;
    std::int32_t LevelToStartWorking = 1;
    std::string BuildingId;
    std::int32_t ShiftHours = 0;

    static void Describe(engine::ClassBuilder<LocationVolunteerEconomy>& c) {
        c.Field<&LocationVolunteerEconomy::CardType>("CardType")
            .Field<&LocationVolunteerEconomy::LevelToStartWorking>("LevelToStartWorking")
            .Field<&LocationVolunteerEconomy::BuildingId>("BuildingId")
            .Field<&LocationVolunteerEconomy::ShiftHours>("ShiftHours");
    }
};

}  // namespace Tessarn
