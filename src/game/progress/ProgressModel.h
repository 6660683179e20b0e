#pragma once
#include <glm/vec3.hpp>
#include <tsl/ordered_map.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Reflect.h"
#include "game/economy/rewards/RewardArray.h"
#include "game/framework/values/EventVariable.h"
#include "game/progress/ProgressEnums.h"
#include "game/progress/SaveValues.h"

namespace Tessarn {

// The saved game of one player. Every record lives on the heap (Shared) inside insertion-ordered
// maps and lists, so services may keep a record while others add entries beside it.

template <class V>
using TextMap = tsl::ordered_map<std::string, V>;

struct BuildingModel {
    TextMap<std::int32_t> Upgrades;
    std::int32_t Level = 0;
    std::int32_t UpgradeEndUnixTime = 0;
    /// The single research of saves from before "0.2"; moved into ResearchesEndUnixTime on load.
    NullableText ResearchId;
    std::int32_t ResearchEndUnixTime = 0;
    TextMap<std::int32_t> ResearchesEndUnixTime;
    static void Describe(engine::ClassBuilder<BuildingModel>& c);
};

/// Name and biography of a character.
struct CharacterInfoModel {
    virtual ~CharacterInfoModel() = default;
    /// The biography lines shown in the pet and adopter windows.
    virtual std::vector<std::string> GetBiographyEntries() const { return {}; }
    NullableText Name;
    bool IsMale = false;
    NullableText Info1;
    NullableText Info2;
    std::int32_t Age = 0;
    static void Describe(engine::ClassBuilder<CharacterInfoModel>& c);
};

struct PetInfoModel : CharacterInfoModel {
    using Super = CharacterInfoModel;
    std::vector<std::string> GetBiographyEntries() const override;
    static void Describe(engine::ClassBuilder<PetInfoModel>&) {}
};

struct PetVisualModel {
    std::int32_t ParamId = 0;
    static void Describe(engine::ClassBuilder<PetVisualModel>& c);
};

struct PetModel {
    glm::vec3 Position{0.0f};
    engine::Shared<PetInfoModel> Info;
    engine::Shared<PetVisualModel> Visual;
    std::int32_t Preset = 0;
    std::int32_t Level = 0;
    std::int32_t MaxLevel = 0;
    EnumMap<PetTaskType, float> Tasks;
    std::int32_t AdoptedIncome = 0;
    static void Describe(engine::ClassBuilder<PetModel>& c);
};

struct CardModel {
    Tessarn::CardType CardType = CardType::None;
    std::int32_t Shards = 0;
    std::int32_t Level = 0;
    static void Describe(engine::ClassBuilder<CardModel>& c);
};

struct QuestLogModel {
    std::vector<std::string> CompletedTasks;
    std::vector<std::string> UnclaimedRewardTasks;
    TextMap<RewardItemState> QuestStates;
    static void Describe(engine::ClassBuilder<QuestLogModel>& c);
};

struct PiggyBankModel {
    float BankValue = 0;
    std::int32_t PurchasesCount = 0;
    float LocationProgress = 0;
    static void Describe(engine::ClassBuilder<PiggyBankModel>& c);
};

struct ActiveIapModel {
    NullableText StoreId;
    std::int32_t StartUnixTime = 0;
    bool IsShowed = false;
    static void Describe(engine::ClassBuilder<ActiveIapModel>& c);
};

struct AdoptionPassModel {
    std::int32_t PassDuration = 0;
    std::int32_t PassDiscountValue = 0;
    std::int32_t FinishTime = 0;
    /// Milestones whose reward was claimed; each at most once.
    std::vector<std::int32_t> ClaimedRewards;
    bool IsPurchased = false;
    std::int32_t PassId = 0;

    std::int64_t TimeLeft(std::int64_t nowUnix) const { return FinishTime - nowUnix; }
    bool IsFinished(std::int64_t nowUnix) const { return FinishTime < nowUnix; }
    static void Describe(engine::ClassBuilder<AdoptionPassModel>& c);
};

/// One held reward of the inventory, shared by the held list and the views that show it.
struct InventoryItem {
    /// Raised once the emptied item has left the held list, so that a view showing it lets go.
    engine::Multicast<const InventoryItem&> OnDisposed;
    engine::Shared<Tessarn::RewardArray> RewardArray = engine::MakeShared<Tessarn::RewardArray>();
    std::int32_t InventorySlotIndex = 0;
    /// Not saved: the item was created or topped up since it was last shown.
    EventVariable<bool> IsNewItem{false};
    static void Describe(engine::ClassBuilder<InventoryItem>& c);
};

struct LocationModel {
    NullableText Id;
    float SoftCurrency = 0;
    std::int32_t LastUnixTime = 0;
    TextMap<engine::Shared<BuildingModel>> Buildings;
    std::vector<engine::Shared<PetModel>> Pets;
    std::vector<engine::Shared<PetModel>> AdoptedPets;
    std::int32_t CheckedInPets = 0;
    TextMap<std::int32_t> Employees;
    Tessarn::LocationState LocationState = LocationState::Locked;
    std::int32_t Stars = 0;
    Tessarn::LocationType LocationType = LocationType::Regular;
    engine::Shared<QuestLogModel> QuestBookModel = engine::MakeShared<QuestLogModel>();
    TextMap<std::int64_t> UnixTimes;
    static void Describe(engine::ClassBuilder<LocationModel>& c);
};

/// The whole saved game, written as "progress.bin".
struct PlayerProgressData {
    std::int32_t GameDayHours = 12;
    std::int32_t UnixTime = 0;
    float HardCurrency = 0;
    float VolunteerCurrency = 0;
    TextMap<engine::Shared<LocationModel>> Locations;
    NullableText ActiveLocation;
    /// Written empty; quest books live per location.
    engine::Shared<QuestLogModel> QuestLog = engine::MakeShared<QuestLogModel>();
    float VipCampaignLeftTime = 0;
    std::int32_t AdsShownTodayHC = 0;
    std::vector<ManagerOfferType> Managers;
    TextMap<std::int64_t> ActionEventUnixTime;
    EnumMap<CardType, engine::Shared<CardModel>> Pets;
    std::vector<std::string> CompletedTutorModules;
    NullableText UserID;
    std::int32_t SaveVersion = 0;
    std::int32_t LastStampCard = 0;
    NullableText LastAppVersion;
    TextMap<RewardItemState> ShopFreeItems;
    std::vector<engine::Shared<InventoryItem>> InventoryItems;
    std::vector<engine::Shared<ActiveIapModel>> ActiveIapsModel;
    NullableText OwnerPlayerID;
    NullableText DeviceID;
    engine::Shared<Tessarn::PiggyBankModel> PiggyBankModel = engine::MakeShared<Tessarn::PiggyBankModel>();
    std::int32_t PrestigeLevel = 0;
    std::int32_t AdoptedPetsCount = 0;
    engine::Shared<AdoptionPassModel> AdoptionPass;
    bool EnablePush = false;
    /// Store transactions already granted, newest last: a delivery repeated after a crash is only acknowledged.
    std::vector<std::string> GrantedPurchases;

    static constexpr std::int32_t kCurrentSaveVersion = 1;
    static void Describe(engine::ClassBuilder<PlayerProgressData>& c);

    /// Records read as null, or missing where the format always has them, are made anew, so that
    /// no service meets an empty record.
    void FillMissingRecords();
};

}  // namespace Tessarn
