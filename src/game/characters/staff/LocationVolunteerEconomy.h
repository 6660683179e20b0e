#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Reflect.h"
#include "game/framework/time/GameDayTime.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

/// A volunteer post of a location: the card that fills it, from which level, where and when.
struct LocationVolunteerEconomy {
    Tessarn::CardType CardType = CardType::None;
    /// The card level from which the post is filled; 0 or less never fills it.
    std::int32_t LevelToStartWorking = 1;
    std::string BuildingId;
    /// A post written without a shift works the whole day.
    GameDayTimeInterval ShiftHours{{0, 0}, {23, 59}};

    static void Describe(engine::ClassBuilder<LocationVolunteerEconomy>& c) {
        c.Field<&LocationVolunteerEconomy::CardType>("CardType")
            .Field<&LocationVolunteerEconomy::LevelToStartWorking>("LevelToStartWorking")
            .Field<&LocationVolunteerEconomy::BuildingId>("BuildingId")
            .Field<&LocationVolunteerEconomy::ShiftHours>("ShiftHours");
    }
};

}  // namespace Tessarn
