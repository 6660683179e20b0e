#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/characters/framework/CharacterType.h"
#include "game/world/useplaces/InteractableTypes.h"

namespace Tessarn {

/// A kind of use-place: who may use it, what for, and how a use wears it. The location's places
/// name one by `Name`.
struct InteractableObjectEconomy {
    std::string Name;
    std::vector<CharacterType> ActorType;
    InteractableObjectActionType ActionType = InteractableObjectActionType::Generic;
    /// Seconds of scaled time; negative means none, and the user's own duration rule applies.
    float CustomInteractionDuration = -1.0f;
    float Weight = 0;
    /// The chance, 0 to 1, that a place of this kind turns dirty when its last user frees it.
    float DirtyChance = 0;
    std::int32_t ID = 0;

    static void Describe(engine::ClassBuilder<InteractableObjectEconomy>& c) {
        c.Field<&InteractableObjectEconomy::Name>("Name")
            .Field<&InteractableObjectEconomy::ActorType>("ActorType")
            .Field<&InteractableObjectEconomy::ActionType>("ActionType")
            .Field<&InteractableObjectEconomy::CustomInteractionDuration>("CustomInteractionDuration")
            .Field<&InteractableObjectEconomy::Weight>("Weight")
            .Field<&InteractableObjectEconomy::DirtyChance>("DirtyChance")
            .Field<&InteractableObjectEconomy::ID>("ID");
    }
};

/// One use-place of a location: its id (the `Id` of its scene view), its kind (`EconomyId`), the
/// building that holds it and the upgrade level of that building that opens it.
struct InteractablePlaceEconomy {
    std::string Name;
    std::string EconomyId;
    std::string OriginBuildingId;
    /// Empty when the place needs no upgrade.
    std::string OriginBuildingUpgradeId;
    std::int32_t OriginBuildingUpgradeRequiredLevel = 0;

    static void Describe(engine::ClassBuilder<InteractablePlaceEconomy>& c) {
        c.Field<&InteractablePlaceEconomy::Name>("Name")
            .Field<&InteractablePlaceEconomy::EconomyId>("EconomyId")
            .Field<&InteractablePlaceEconomy::OriginBuildingId>("OriginBuildingId")
            .Field<&InteractablePlaceEconomy::OriginBuildingUpgradeId>("OriginBuildingUpgradeId")
            .Field<&InteractablePlaceEconomy::OriginBuildingUpgradeRequiredLevel>("OriginBuildingUpgradeRequiredLevel");
    }
};

}  // namespace Tessarn
