/*
 * Keeps a reward bundle as separate typed lists and converts between them and one flat list.
 * AddedRewardEntity sorts an entry by the kind it reports, GetArray joins the lists in a fixed
 * order, and Clone copies them entry by entry. A new kind therefore needs a place in all three,
 * and in Describe to be known to reflection.
 */
#include "game/economy/rewards/RewardArray.h"

#include <typeinfo>

namespace Tessarn {

using engine::Shared;

namespace {

// Kind and class are separate facts about an entry, so the cast checks that they agree. On a
// mismatch it comes back empty, and throwing there keeps a null out of the list.
template <class T>
void Append(std::vector<Shared<T>>& list, const Shared<RewardDataEntity>& reward) {
    Shared<T> typed = reward.Cast<T>();
    if (!typed) throw std::bad_cast();
    list.push_back(typed);
}

// One non-zero amount keeps the whole list: amounts of 0 and 5 pass on both entries, 0 and 0 pass
// on none. Null entries are skipped in both loops.
template <class T>
void AppendIfAnyAmount(std::vector<Shared<RewardDataEntity>>& out, const std::vector<Shared<T>>& list) {
    bool any = false;
    for (const auto& entry : list) any = any || (entry && entry->Amount() != 0);
    if (!any) return;
    for (const auto& entry : list)
        if (entry) out.push_back(entry);
}

// Amounts are not looked at here, so an entry with an amount of 0 is passed on too.
template <class T>
void AppendIfNotEmpty(std::vector<Shared<RewardDataEntity>>& out, const std::vector<Shared<T>>& list) {
    for (const auto& entry : list)
        if (entry) out.push_back(entry);
}

template <class T>
std::vector<Shared<T>> CloneList(const std::vector<Shared<T>>& list) {
    std::vector<Shared<T>> copy;
    copy.reserve(list.size());
    // Null entries are dropped, so the copy can be shorter than its source. The word "template" is
    // needed because the type of the clone depends on T; without it the "<" would be read as
    // less-than.
    for (const auto& entry : list)
        if (entry) copy.push_back(entry->Clone().template Cast<T>());
    return copy;
}

}  // namespace

// Cloned because AddedRewardEntity stores the pointer it is given, and the bundle would otherwise
// share the caller's entry.
RewardArray::RewardArray(const RewardDataEntity& reward) { AddedRewardEntity(reward.Clone()); }

void RewardArray::AddedRewardEntity(Shared<RewardDataEntity> reward) {
    if (!reward) return;
    // Append takes its type from the list it is passed, so the choice of list also decides which
    // class the entry must have.
    switch (reward->RewardType()) {
        case RewardType::Currency: return Append(CurrencyRewards, reward);
        case RewardType::CardChest: return Append(CardChest, reward);
        case RewardType::Card: return Append(Card, reward);
        case RewardType::SoftCurrencyInH: return Append(SoftInHCurrency, reward);
        case RewardType::Manager: return Append(ManagerRewards, reward);
        case RewardType::Building: return Append(BuildingRewards, reward);
        case RewardType::Upgrade: return Append(UpgradeRewards, reward);
        case RewardType::UpgradeAllGemObjects: return Append(UpgradeAllGemObjectsRewards, reward);
        case RewardType::PiggyBank: return Append(PiggyBankRewards, reward);
        case RewardType::Token: return Append(TokenRewards, reward);
        case RewardType::AdoptionPass: return Append(AdoptionPassRewards, reward);
    }
}

std::vector<Shared<RewardDataEntity>> RewardArray::GetArray() const {
    std::vector<Shared<RewardDataEntity>> out;
    // ApplyReward of RewardArrayApplierService grants entries in vector order, so for a bundle
    // passed to it the order of these calls decides what is granted first.
    AppendIfAnyAmount(out, CurrencyRewards);
    AppendIfAnyAmount(out, CardChest);
    AppendIfAnyAmount(out, Card);
    AppendIfAnyAmount(out, SoftInHCurrency);
    AppendIfNotEmpty(out, ManagerRewards);
    AppendIfNotEmpty(out, BuildingRewards);
    AppendIfNotEmpty(out, UpgradeRewards);
    AppendIfNotEmpty(out, UpgradeAllGemObjectsRewards);
    AppendIfNotEmpty(out, PiggyBankRewards);
    AppendIfNotEmpty(out, TokenRewards);
    AppendIfNotEmpty(out, AdoptionPassRewards);
    return out;
}

// Changing an entry of the copy leaves this bundle alone, unlike a change made through the entries
// from GetArray.
RewardArray RewardArray::Clone() const {
    RewardArray copy;
    copy.CurrencyRewards = CloneList(CurrencyRewards);
    copy.CardChest = CloneList(CardChest);
    copy.Card = CloneList(Card);
    copy.SoftInHCurrency = CloneList(SoftInHCurrency);
    copy.ManagerRewards = CloneList(ManagerRewards);
    copy.UpgradeRewards = CloneList(UpgradeRewards);
    copy.BuildingRewards = CloneList(BuildingRewards);
    copy.UpgradeAllGemObjectsRewards = CloneList(UpgradeAllGemObjectsRewards);
    copy.PiggyBankRewards = CloneList(PiggyBankRewards);
    copy.TokenRewards = CloneList(TokenRewards);
    copy.AdoptionPassRewards = CloneList(AdoptionPassRewards);
    return copy;
}

void RewardArray::Describe(engine::ClassBuilder<RewardArray>& c) {
    // These short strings are the keys in saved data, so renaming one would cut the list off from
    // what was stored under the old key, while renaming a member is harmless.
    c.Field<&RewardArray::CurrencyRewards>("CR")
        .Field<&RewardArray::CardChest>("CC")
        .Field<&RewardArray::Card>("C")
        .Field<&RewardArray::SoftInHCurrency>("SIHC")
        .Field<&RewardArray::ManagerRewards>("M")
        .Field<&RewardArray::UpgradeRewards>("UR")
        .Field<&RewardArray::BuildingRewards>("BR")
        .Field<&RewardArray::UpgradeAllGemObjectsRewards>("UGR")
        .Field<&RewardArray::PiggyBankRewards>("PBR")
        .Field<&RewardArray::TokenRewards>("TOK")
        .Field<&RewardArray::AdoptionPassRewards>("APR");
}

}  // namespace Tessarn
