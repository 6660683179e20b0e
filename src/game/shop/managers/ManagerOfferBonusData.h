#pragma once
#include <cstdint>

#include "engine/core/Reflect.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

/// The kinds of bonus that paid manager offers give.
ENGINE_ENUM(ManagerOfferBonusType, std::int32_t, AdsOff = 1, SafeExpander = 2, IncomeBooster = 3,
            ExtraConstruction = 4, ExtraResearch = 5)

/// One bonus row of a manager offer; an offer may have several. `BonusValue` is a fraction.
struct ManagerOfferBonusData {
    Tessarn::ManagerOfferType ManagerOfferType = ManagerOfferType::AdsOff;
    Tessarn::ManagerOfferBonusType ManagerOfferBonusType = ManagerOfferBonusType::AdsOff;
    float BonusValue = 0;
    static void Describe(engine::ClassBuilder<ManagerOfferBonusData>& c) {
        c.Field<&ManagerOfferBonusData::ManagerOfferType>("ManagerOfferType")
            .Field<&ManagerOfferBonusData::ManagerOfferBonusType>("ManagerOfferBonusType")
            .Field<&ManagerOfferBonusData::BonusValue>("BonusValue");
    }
};

}  // namespace Tessarn
