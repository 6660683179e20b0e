/*
 * Supplies the fixture and JSON builders that the quest tests share. A derived fixture describes
 * its quests with Quest and Spend, YardWithQuests puts them into the yard's economy text, and the
 * base fixture is built from that text and the service table. Tests then act through Claim, Spent
 * and the counters, and look at the result through the slots, views, wallet and log.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/characters/pets/PetUpgradeEvents.h"
#include "game/economy/rewards/RewardArrayApplierService.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/GeneralStatistic.h"
#include "game/progression/cards/VolunteerCardService.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/quests/QuestSystem.h"
#include "game/progression/quests/QuestViewOrigin.h"
#include "support/BuildingsFixture.h"

namespace quests_game {

using namespace Tessarn;
using engine::MakeShared;
using engine::Shared;

// Being inline, this is one table shared by all test sources that include the header.
inline const ServiceRegistration kQuestServices[] = {
    {"ProgressValidationService", {.Priority = 10000}, &MakeProgressValidationService},
    {"GameStatisticService", {.Priority = 1100}, &MakeGameStatisticService},
    {"GameTimeService", {.Priority = 1100}, &support::MakeService<GameTimeService>},
    {"LocationsCacheSystem", {.Priority = 1000}, &support::MakeService<LocationsCacheSystem>},
    {"ServiceBuildingsSystem", {.Priority = 450}, &support::MakeService<ServiceBuildingsSystem>},
    {"CurrencySystem", {.Priority = 200}, &support::MakeService<CurrencySystem>},
    {"BuildingsSystem", {.Priority = 100}, &support::MakeService<BuildingsSystem>},
    {"EnergySystem", {}, &support::MakeService<EnergySystem>},
    {"RoomsCapacityCalculationService", {}, &support::MakeService<RoomsCapacityCalculationService>},
    {"LocationLoadService", {}, &support::MakeService<LocationLoadService>},
    {"RewardArrayApplierService", {}, &support::MakeService<RewardArrayApplierService>},
    {"QuestSystem", {}, &support::MakeService<QuestSystem>},
};

/// A quest record in the economy's JSON: `fields` are the rest of its keys.
inline std::string Quest(const std::string& id, int taskType, const std::string& fields, int gems = 5) {
    // Text is joined without escaping, so `id` must hold no quotes and `fields` must be ready-made
    // pairs without a leading comma, such as "RequiredCount": 10. Empty `fields` add no comma,
    // which keeps the JSON valid.
    return R"({"QuestID": ")" + id + R"(", "TaskType": )" + std::to_string(taskType) + R"(, "Title": ")" + id +
           R"(", "RewardArray": {"CR": [{"_type": 1, "_amount": )" + std::to_string(gems) + "}]}" +
           (fields.empty() ? "" : ", " + fields) + "}";
}

/// Spend quests (kind 7) asking for `count` coins.
inline std::string Spend(const std::string& id, int count) { return Quest(id, 7, R"("RequiredCount": )" + std::to_string(count)); }

/// The "Yard" with a quest book of `quests` (JSON objects).
inline std::string YardWithQuests(const std::vector<std::string>& quests) {
    std::string economy = support::kYardEconomy;
    std::string list;
    for (const auto& quest : quests) list += (list.empty() ? "" : ", ") + quest;
    // The last closing brace ends the outermost object, so the list becomes its final key. The
    // leading comma relies on the economy having at least one key already.
    economy.insert(economy.rfind('}'), ", \"Quests\": [" + list + "]");
    return economy;
}

// Construction does not call Load, which leaves a test free to edit the record or counters first.
class QuestsGame : public support::BuildingsFixture {
protected:
    explicit QuestsGame(const std::vector<std::string>& quests)
        : BuildingsFixture(YardWithQuests(quests), kQuestServices) {
        book = Get::Service<QuestSystem>();
        statistics = Get::Service<GameStatisticService>();
    }

    std::vector<std::string> Slots() const {
        std::vector<std::string> ids;
        for (const auto& task : book->ActiveTasks()) ids.push_back(task->GetBaseData().QuestID);
        return ids;
    }
    // Gives null for a quest that is not in a slot. A claim can take a quest out of its slot, so
    // look the view up again instead of keeping the pointer.
    QuestViewOrigin* View(const std::string& id) const {
        for (const auto& task : book->ActiveTasks())
            if (task->GetBaseData().QuestID == id) return &task->GetViewOrigin();
        return nullptr;
    }
    // IsClaimed here means only "not in a slot": a quest still waiting for one, or an unknown id,
    // reads the same. Use Claimed() to prove a claim.
    RewardItemState State(const std::string& id) const {
        const auto* view = View(id);
        return view ? view->RewardState.Value() : RewardItemState::IsClaimed;
    }
    void Claim(const std::string& id) const { ViewEventBus::Publish(EventRequestClaimQuestReward{.QuestID = id}); }
    /// Coins go down by `amount` as a payment would (the wallet announces the change).
    void Spent(float amount) const {
        // The call takes the new balance and not a difference, hence the subtraction from the
        // current one.
        wallet->SetCurrencyUntracked(CurrencyType::Soft, wallet->GetCurrency(CurrencyType::Soft) - amount);
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : log.Lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    float Gems() const { return wallet->GetCurrency(CurrencyType::Hard); }
    // This is the saved list as it stands, so it may hold repeated ids or ids that the book lacks.
    const std::vector<std::string>& Claimed() const { return record->QuestBookModel->CompletedTasks; }
    // A reference to the live counters, keyed by quest id: writes before Load act as a save, later
    // ones change the running count.
    TextMap<std::int64_t>& Counters() const { return statistics->GeneralStatistic().QuestAdditionalCountData; }

    QuestSystem* book = nullptr;
    GameStatisticService* statistics = nullptr;
};

}  // namespace quests_game
