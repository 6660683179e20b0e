#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Reflect.h"
#include "game/economy/rewards/RewardArray.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

/// How the HUD writes a quest's title: a story quest's entry keeps the template's own styled text.
ENGINE_ENUM(QuestType, std::int32_t, Default = 0, Story = 1)

/// The condition a quest waits for; each names one task kind.
ENGINE_ENUM(QuestTaskType, std::int32_t, PurchaseBuilding = 1, PurchaseBuildingUpgrade = 2,
            PurchaseBuildingUpgradeMultiple = 3, CompleteAllSoftCurrencyUpgradesInBuilding = 4, UpgradePet = 5,
            UpgradeVolunteer = 6, SpendSoftCurrency = 7)

/// A quest of a location's quest book, in the order the book offers them, and what claiming it pays.
struct QuestTaskData {
    Tessarn::QuestType QuestType = QuestType::Default;
    QuestTaskType TaskType = QuestTaskType::PurchaseBuilding;
    /// Key of the description in the sheet `Quests`.
    std::string Title;
    std::string QuestID;
    /// The story dialogue shown after the claim; blank for none.
    std::string DialogueID;
    Tessarn::RewardArray RewardArray;
    std::int32_t RequiredCount = 1;
    std::int32_t RequiredLevelForEach = 1;
    std::vector<std::string> BuildingEconomyIdOptions;
    std::vector<std::string> PossibleUpgradeIds;
    std::vector<Tessarn::CardType> CardTypes;

    static void Describe(engine::ClassBuilder<QuestTaskData>& c) {
        c.Field<&QuestTaskData::QuestType>("QuestType")
            .Field<&QuestTaskData::TaskType>("TaskType")
            .Field<&QuestTaskData::Title>("Title")
            .Field<&QuestTaskData::QuestID>("QuestID")
            .Field<&QuestTaskData::DialogueID>("DialogueID")
            .Field<&QuestTaskData::RewardArray>("RewardArray")
            .Field<&QuestTaskData::RequiredCount>("RequiredCount")
            .Field<&QuestTaskData::RequiredLevelForEach>("RequiredLevelForEach")
            .Field<&QuestTaskData::BuildingEconomyIdOptions>("BuildingEconomyIdOptions")
            .Field<&QuestTaskData::PossibleUpgradeIds>("PossibleUpgradeIds")
            .Field<&QuestTaskData::CardTypes>("CardTypes");
    }
};

}  // namespace Tessarn
