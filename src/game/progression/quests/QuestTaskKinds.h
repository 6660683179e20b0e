#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "game/progression/quests/QuestTask.h"

namespace Tessarn {

class Building;
struct EventBuildingPurchased;
struct EventBuildingStateChanged;
struct EventBuildingUpgraded;
struct EventPetUpgraded;
struct EventCardUpgraded;
struct EventCurrencyChanged;

using QuestTaskBase = QuestTask<QuestTaskData>;

/// Buy or open buildings of the options.
class QuestTask_PurchaseBuilding : public QuestTaskBase, public engine::Lifetime {
public:
    using QuestTaskBase::QuestTaskBase;
    void Redirect() override;

protected:
    void OnStart(bool& instantlyCompleted) override;
    void CacheIcon() override;

private:
    bool CheckComplete();
    void OnPurchased(const EventBuildingPurchased&) { CheckComplete(); }
    void OnStateChanged(const EventBuildingStateChanged& e);
};

/// One upgrade of one of the option buildings to a level.
class QuestTask_PurchaseBuildingUpgrade : public QuestTaskBase, public engine::Lifetime {
public:
    using QuestTaskBase::QuestTaskBase;
    void Redirect() override;

protected:
    void OnStart(bool& instantlyCompleted) override;
    void CacheIcon() override;

private:
    bool CheckForComplete(const std::string& buildingEcoId, const std::string& upgradeId, std::int32_t level);
    bool RecalculateStatus();
    void OnUpgraded(const EventBuildingUpgraded& e);
    void OnPurchased(const EventBuildingPurchased&) { RecalculateStatus(); }
    Building* GetTargetBuilding() const;
};

/// Several upgrades of the option buildings to a level.
class QuestTask_PurchaseBuildingUpgradeMultiple : public QuestTaskBase, public engine::Lifetime {
public:
    using QuestTaskBase::QuestTaskBase;
    void Redirect() override;

protected:
    void OnStart(bool& instantlyCompleted) override;
    void CacheIcon() override;

private:
    bool CheckForComplete();
    void OnUpgraded(const EventBuildingUpgraded&) { CheckForComplete(); }
    void OnPurchased(const EventBuildingPurchased&) { CheckForComplete(); }
    std::pair<Building*, std::string> GetTargetBuilding() const;
};

/// Every soft-currency upgrade of option buildings finished.
class QuestTask_CompleteAllSoftCurrencyUpgradesInBuilding : public QuestTaskBase, public engine::Lifetime {
public:
    using QuestTaskBase::QuestTaskBase;
    void Redirect() override;
    /// Counts again and completes when enough buildings are finished.
    void Recount();

protected:
    void OnStart(bool& instantlyCompleted) override;
    void CacheIcon() override;

private:
    std::int32_t GetCountCompletedBuildings() const;
    void OnUpgraded(const EventBuildingUpgraded& e);
};

/// Pets upgraded, counted.
class QuestTask_UpgradePet : public QuestTaskBase, public engine::Lifetime {
public:
    using QuestTaskBase::QuestTaskBase;
    void Redirect() override;

protected:
    void OnStart(bool& instantlyCompleted) override;
    void CacheIcon() override;

private:
    void OnPetUpgraded(const EventPetUpgraded&);
};

/// Volunteer cards upgraded by the player, counted.
class QuestTask_UpgradeVolunteer : public QuestTaskBase, public engine::Lifetime {
public:
    using QuestTaskBase::QuestTaskBase;
    void Redirect() override;

protected:
    void OnStart(bool& instantlyCompleted) override;
    void CacheIcon() override;

private:
    void OnCardUpgraded(const EventCardUpgraded& e);
};

/// Coins spent, counted from the moment the task exists.
class QuestTask_SpendSoftCurrency : public QuestTaskBase, public engine::Lifetime {
public:
    explicit QuestTask_SpendSoftCurrency(const QuestTaskData& data);
    void Redirect() override;

protected:
    void OnStart(bool& instantlyCompleted) override;
    void CacheIcon() override;

private:
    void OnCurrencyChanged(const EventCurrencyChanged& e);
};

/// Makes the task kind a record's `TaskType` names.
class QuestTaskFactory {
public:
    /// None, with an error line, for a kind the game does not have.
    static std::unique_ptr<IQuestTask> CreateQuestTask(const QuestTaskData& data);
};

}  // namespace Tessarn
