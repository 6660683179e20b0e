#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Reflect.h"

namespace Tessarn {

/// A kind of use-place: who may use it and how. The location's places name one by `Name`.
struct InteractableObjectEconomy {
    std::int32_t ID = 0;
    std::string Name;
    float Duration = 0;
    float Weight = 0;
    float DirtyChance = 0;

    static void Describe(engine::ClassBuilder<InteractableObjectEconomy>& c) {
        c.Field<&InteractableObjectEconomy::ID>("ID")
            .Field<&InteractableObjectEconomy::Name>("Name")
            .Field<&InteractableObjectEconomy::Duration>("Duration")
            .Field<&InteractableObjectEconomy::Weight>("Weight")
            .Field<&InteractableObjectEconomy::DirtyChance>("DirtyChance");
    }
};

/// One use-place of a location: the kind it is (`EconomyId`) and the building upgrade that opens it.
struct InteractablePlaceEconomy {
    std::string Name;
    std::string EconomyId;
    std::string OriginBuilding;
    std::string OriginUpgrade;

    static void Describe(engine::ClassBuilder<InteractablePlaceEconomy>& c) {
        c.Field<&InteractablePlaceEconomy::Name>("Name")
            .Field<&InteractablePlaceEconomy::EconomyId>("EconomyId")
            .Field<&InteractablePlaceEconomy::OriginBuilding>("OriginBuilding")
            .Field<&InteractablePlaceEconomy::OriginUpgrade>("OriginUpgrade");
    }
};

}  // namespace Tessarn
