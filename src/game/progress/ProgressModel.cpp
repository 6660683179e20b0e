/*
 * Ties the saved records to the names they have in the save, builds a pet's biography lines and
 * repairs a progress after it was read. Each Describe pairs members with text names, and some of
 * these differ from the member's own name. FillMissingRecords belongs between reading and first
 * use: it drops null entries from the main containers and creates the records that code elsewhere
 * reads without a check.
 */
#include "game/progress/ProgressModel.h"

#include <algorithm>

#include "game/presentation/localization/Lang.h"

namespace Tessarn {

using engine::ClassBuilder;

// The archive is given the text, not the member name: ResearchId goes under "Research". A member
// can be renamed freely, but its text has to stay the same for existing saves.
void BuildingModel::Describe(ClassBuilder<BuildingModel>& c) {
    c.Field<&BuildingModel::Upgrades>("Upgrades")
        .Field<&BuildingModel::Level>("Level")
        .Field<&BuildingModel::UpgradeEndUnixTime>("UpgradeEndUnixTime")
        .Field<&BuildingModel::ResearchId>("Research")
        .Field<&BuildingModel::ResearchEndUnixTime>("ResearchEndUnixTime")
        .Field<&BuildingModel::ResearchesEndUnixTime>("ResearchesEndUnixTime");
}

// PetInfoModel names this type as Super and describes no fields of its own, so a field added to
// that type needs an entry in its own Describe.
void CharacterInfoModel::Describe(ClassBuilder<CharacterInfoModel>& c) {
    c.Field<&CharacterInfoModel::Name>("Name")
        .Field<&CharacterInfoModel::IsMale>("IsMale")
        .Field<&CharacterInfoModel::Info1>("Info1")
        .Field<&CharacterInfoModel::Info2>("Info2")
        .Field<&CharacterInfoModel::Age>("Age");
}

// The base list is empty, so a pet has exactly two lines, Info1 before Info2. Both values are text
// keys looked up in the Characters sheet, not finished text. A missing one is looked up as an
// empty key instead of being skipped, which keeps the number of lines fixed.
std::vector<std::string> PetInfoModel::GetBiographyEntries() const {
    auto entries = CharacterInfoModel::GetBiographyEntries();
    entries.push_back(Lang::Get(Info1.value_or(""), ESheet::Characters));
    entries.push_back(Lang::Get(Info2.value_or(""), ESheet::Characters));
    return entries;
}

void PetVisualModel::Describe(ClassBuilder<PetVisualModel>& c) { c.Field<&PetVisualModel::ParamId>("ParamsId"); }

// Info and Visual start out null and FillMissingRecords does not create them, so code that reads a
// pet has to allow for either being absent.
void PetModel::Describe(ClassBuilder<PetModel>& c) {
    c.Field<&PetModel::Position>("Position")
        .Field<&PetModel::Info>("Info")
        .Field<&PetModel::Visual>("Visual")
        .Field<&PetModel::Preset>("Preset")
        .Field<&PetModel::Level>("Level")
        .Field<&PetModel::MaxLevel>("MaxLevel")
        .Field<&PetModel::Tasks>("Tasks")
        .Field<&PetModel::AdoptedIncome>("AdoptedIncome");
}

void CardModel::Describe(ClassBuilder<CardModel>& c) {
    c.Field<&CardModel::CardType>("T").Field<&CardModel::Shards>("S").Field<&CardModel::Level>("L");
}

void QuestLogModel::Describe(ClassBuilder<QuestLogModel>& c) {
    c.Field<&QuestLogModel::CompletedTasks>("CompletedTasks")
        .Field<&QuestLogModel::UnclaimedRewardTasks>("UnclaimedRewardTasks")
        .Field<&QuestLogModel::QuestStates>("QuestStates");
}

// LocationProgress is stored under the shorter name "Progress".
void PiggyBankModel::Describe(ClassBuilder<PiggyBankModel>& c) {
    c.Field<&PiggyBankModel::BankValue>("BankValue")
        .Field<&PiggyBankModel::PurchasesCount>("PurchasesCount")
        .Field<&PiggyBankModel::LocationProgress>("Progress");
}

void ActiveIapModel::Describe(ClassBuilder<ActiveIapModel>& c) {
    c.Field<&ActiveIapModel::StoreId>("ID")
        .Field<&ActiveIapModel::StartUnixTime>("SUT")
        .Field<&ActiveIapModel::IsShowed>("Sh");
}

// FinishTime is a point in time, not a remaining duration, so the pass keeps running down while
// the game is closed. The time left is worked out from it on demand and is not stored.
void AdoptionPassModel::Describe(ClassBuilder<AdoptionPassModel>& c) {
    c.Field<&AdoptionPassModel::PassDuration>("apd")
        .Field<&AdoptionPassModel::PassDiscountValue>("apcdv")
        .Field<&AdoptionPassModel::FinishTime>("apft")
        .Field<&AdoptionPassModel::ClaimedRewards>("apcr")
        .Field<&AdoptionPassModel::IsPurchased>("apip")
        .Field<&AdoptionPassModel::PassId>("apid");
}

// Only the reward and its slot are saved. The listeners of OnDisposed and the IsNewItem mark are
// left out, so a loaded item starts as not new.
void InventoryItem::Describe(ClassBuilder<InventoryItem>& c) {
    c.Field<&InventoryItem::RewardArray>("RA").Field<&InventoryItem::InventorySlotIndex>("I");
}

// The location's quest book is stored as "QuestLogModel", while its member is QuestBookModel. The
// progress has a separate "QuestLog" of its own.
void LocationModel::Describe(ClassBuilder<LocationModel>& c) {
    c.Field<&LocationModel::Id>("Id")
        .Field<&LocationModel::SoftCurrency>("SoftCurrency")
        .Field<&LocationModel::LastUnixTime>("LastUnixTime")
        .Field<&LocationModel::Buildings>("Buildings")
        .Field<&LocationModel::Pets>("Pets")
        .Field<&LocationModel::AdoptedPets>("AdoptedPets")
        .Field<&LocationModel::CheckedInPets>("CheckedInPets")
        .Field<&LocationModel::Employees>("Employees")
        .Field<&LocationModel::LocationState>("LocationState")
        .Field<&LocationModel::Stars>("Stars")
        .Field<&LocationModel::LocationType>("LocationType")
        .Field<&LocationModel::QuestBookModel>("QuestLogModel")
        .Field<&LocationModel::UnixTimes>("UnixTimes");
}

// Pets holds the cards here, keyed by CardType; the animals are in each location's Pets and
// AdoptedPets. AdoptionPass may stay null after a load, since nothing in FillMissingRecords
// creates it.
void PlayerProgressData::Describe(ClassBuilder<PlayerProgressData>& c) {
    c.Field<&PlayerProgressData::GameDayHours>("GameDayHours")
        .Field<&PlayerProgressData::UnixTime>("UnixTime")
        .Field<&PlayerProgressData::HardCurrency>("HardCurrency")
        .Field<&PlayerProgressData::VolunteerCurrency>("VolunteerCurrency")
        .Field<&PlayerProgressData::Locations>("Locations")
        .Field<&PlayerProgressData::ActiveLocation>("ActiveLocation")
        .Field<&PlayerProgressData::QuestLog>("QuestLog")
        .Field<&PlayerProgressData::VipCampaignLeftTime>("VipCampaignLeftTime")
        .Field<&PlayerProgressData::AdsShownTodayHC>("AdsShownTodayHC")
        .Field<&PlayerProgressData::Managers>("Managers")
        .Field<&PlayerProgressData::ActionEventUnixTime>("ActionEventUnixTime")
        .Field<&PlayerProgressData::Pets>("Pets")
        .Field<&PlayerProgressData::CompletedTutorModules>("CompletedTutorModules")
        .Field<&PlayerProgressData::UserID>("UserID")
        .Field<&PlayerProgressData::SaveVersion>("SaveVersion")
        .Field<&PlayerProgressData::LastStampCard>("LastStampCard")
        .Field<&PlayerProgressData::LastAppVersion>("LastAppVersion")
        .Field<&PlayerProgressData::ShopFreeItems>("ShopFreeItems")
        .Field<&PlayerProgressData::InventoryItems>("InventoryItems")
        .Field<&PlayerProgressData::ActiveIapsModel>("ActiveIapsModel")
        .Field<&PlayerProgressData::OwnerPlayerID>("OwnerPlayerID")
        .Field<&PlayerProgressData::DeviceID>("DeviceID")
        .Field<&PlayerProgressData::PiggyBankModel>("PiggyBankModel")
        .Field<&PlayerProgressData::PrestigeLevel>("PrestigeLevel")
        .Field<&PlayerProgressData::AdoptedPetsCount>("apc")
        .Field<&PlayerProgressData::AdoptionPass>("apm")
        .Field<&PlayerProgressData::EnablePush>("EnablePush")
        .Field<&PlayerProgressData::GrantedPurchases>("GrantedPurchases");
}

namespace {
// Removes null entries and keeps the order of the rest: [A, null, B] becomes [A, B]. Only the
// pointers move, so a record held elsewhere stays the same object.
template <class T>
void DropEmpty(std::vector<engine::Shared<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& p) { return !p; }), list.end());
}
// Steps forward only past a kept entry; after an erase the returned iterator already stands on the
// next one. Advancing in both cases would skip the entry after each removed one.
template <class M>
void DropEmptyValues(M& map) {
    for (auto it = map.begin(); it != map.end();) it = it->second ? std::next(it) : map.erase(it);
}
}  // namespace

// Null entries in lists and maps are removed, not replaced, because an empty record there would
// add a location, pet or item the player never had. Single records that the format always has are
// created empty instead.
void PlayerProgressData::FillMissingRecords() {
    if (!QuestLog) QuestLog = engine::MakeShared<QuestLogModel>();
    // The Tessarn:: prefix is needed because the member of the same name hides the type inside
    // this struct.
    if (!PiggyBankModel) PiggyBankModel = engine::MakeShared<Tessarn::PiggyBankModel>();
    // Has to come before the loop over the locations, which uses each one without a null check.
    DropEmptyValues(Locations);
    DropEmptyValues(Pets);
    DropEmpty(InventoryItems);
    DropEmpty(ActiveIapsModel);
    for (auto& [id, location] : Locations) {
        if (!location->QuestBookModel) location->QuestBookModel = engine::MakeShared<QuestLogModel>();
        DropEmptyValues(location->Buildings);
        DropEmpty(location->Pets);
        DropEmpty(location->AdoptedPets);
    }
    // Relies on the null items having been dropped above. An item whose reward was missing stays
    // in its slot with an empty reward.
    for (auto& item : InventoryItems)
        if (!item->RewardArray) item->RewardArray = engine::MakeShared<Tessarn::RewardArray>();
}

}  // namespace Tessarn
