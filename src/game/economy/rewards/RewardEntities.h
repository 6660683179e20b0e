/*
 * Declares the concrete reward entries, each tied to one RewardType through RewardEntityOf. What
 * tells two entries of a kind apart sits in the class's own fields, while the quantity is the
 * inherited _amount. Describe binds both to the string keys used for reading and writing, and
 * GetRewardSubType turns the distinguishing field into text. Some kinds also override how they
 * compare or how they appear as an item; the others keep the inherited behaviour.
 */
#pragma once
#include <string>

#include "engine/core/Reflect.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/rewards/RewardDataEntity.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

// The entry classes, one per reward kind. Their keys are part of the save format.

class CurrencyRewardEntity : public RewardEntityOf<CurrencyRewardEntity, RewardType::Currency> {
public:
    // Declaring the constructor below removes the implicit default one, so it is requested here.
    // An entry made this way is Soft currency until its fields are filled.
    CurrencyRewardEntity() = default;
    // _amount belongs to a base class, so it cannot stand in the initialiser list and is assigned
    // in the body.
    CurrencyRewardEntity(CurrencyType type, std::int32_t amount) : Type(type) { _amount = amount; }
    std::string GetRewardSubType() const override { return engine::EnumName(Type); }
    RewardItemData GetRewardItemData() const override;
    static void Describe(engine::ClassBuilder<CurrencyRewardEntity>& c) {
        // The key strings are independent of the member names: Type can be renamed in C++ without
        // touching stored data, but a changed "_type" would no longer match it.
        c.Field<&CurrencyRewardEntity::Type>("_type").Field<&CurrencyRewardEntity::_amount>("_amount");
    }
    CurrencyType Type = CurrencyType::Soft;
};

// Chests of a single rarity, with _amount as their quantity. Equals is overridden here, so a field
// added to this class may have to be considered there as well as in Describe.
class CardChestRewardEntity : public RewardEntityOf<CardChestRewardEntity, RewardType::CardChest> {
public:
    bool Equals(const RewardDataEntity* other) const override;
    std::string GetRewardSubType() const override { return engine::EnumName(Rarity); }
    RewardItemData GetRewardItemData() const override;
    static void Describe(engine::ClassBuilder<CardChestRewardEntity>& c) {
        // This key holds a rarity number here, while CardRewardEntity uses the same key for a
        // count, so the reward kind must be known before the value is read.
        c.Field<&CardChestRewardEntity::Rarity>("RarityType").Field<&CardChestRewardEntity::_amount>("_amount");
    }
    RarityType Rarity = RarityType::Common;
};

/// A card's shards; the shard count is saved under "RarityType", as the format has it.
class CardRewardEntity : public RewardEntityOf<CardRewardEntity, RewardType::Card> {
public:
    std::string GetRewardSubType() const override { return engine::EnumName(Card); }
    /// The volunteer's portrait on the first reward background, titled by the card's name.
    RewardItemData GetRewardItemData() const override;
    static void Describe(engine::ClassBuilder<CardRewardEntity>& c) {
        // A stored "RarityType" of 3 means three shards in this class, whereas in
        // CardChestRewardEntity it means Legendary.
        c.Field<&CardRewardEntity::Card>("CardType").Field<&CardRewardEntity::_amount>("RarityType");
    }
    // None marks an entry whose card has not been filled in.
    CardType Card = CardType::None;
};

/// Minutes of the location's income, held in the inventory until used.
class SoftCurrencyInHRewardEntity : public RewardEntityOf<SoftCurrencyInHRewardEntity, RewardType::SoftCurrencyInH> {
public:
    bool Equals(const RewardDataEntity* other) const override;
    // The sub type is the bare number of minutes, so entries of 60 and 120 give "60" and "120"
    // whatever their _amount is.
    std::string GetRewardSubType() const override { return std::to_string(AmountOfTime); }
    RewardItemData GetRewardItemData() const override;
    static void Describe(engine::ClassBuilder<SoftCurrencyInHRewardEntity>& c) {
        // "Type" carries the minutes as a plain number here; in ManagerRewardEntity the same key
        // carries an offer.
        c.Field<&SoftCurrencyInHRewardEntity::AmountOfTime>("Type").Field<&SoftCurrencyInHRewardEntity::_amount>(
            "_amount");
    }
    std::int32_t AmountOfTime = 0;
};

// One manager offer, identified by its enum value; the enum's name serves as the sub type and so
// has to stay stable wherever that text is compared.
class ManagerRewardEntity : public RewardEntityOf<ManagerRewardEntity, RewardType::Manager> {
public:
    /// The shop icon named like the offer ("SafeExpander_1"); none when the list has no such entry.
    RewardItemData GetRewardItemData() const override;
    std::string GetRewardSubType() const override { return engine::EnumName(Offer); }
    static void Describe(engine::ClassBuilder<ManagerRewardEntity>& c) {
        c.Field<&ManagerRewardEntity::Offer>("Type").Field<&ManagerRewardEntity::_amount>("_amount");
    }
    // The default is a real offer, so an entry left unfilled reads as AdsOff.
    ManagerOfferType Offer = ManagerOfferType::AdsOff;
};

// A building named by its EconomyId string, which is returned unchanged as the sub type; an
// unfilled entry therefore has an empty one.
class BuildingRewardEntity : public RewardEntityOf<BuildingRewardEntity, RewardType::Building> {
public:
    std::string GetRewardSubType() const override { return EconomyId; }
    static void Describe(engine::ClassBuilder<BuildingRewardEntity>& c) {
        c.Field<&BuildingRewardEntity::EconomyId>("EconomyId").Field<&BuildingRewardEntity::_amount>("_amount");
    }
    std::string EconomyId;
};

/// Raises one upgrade of a building to the level given as the amount.
class UpgradeRewardEntity : public RewardEntityOf<UpgradeRewardEntity, RewardType::Upgrade> {
public:
    // Both ids are needed, since an upgrade id alone does not say which building it belongs to.
    // Ids "A" and "B" give "A_B"; ids that contain underscores themselves cannot be split back out
    // of the result.
    std::string GetRewardSubType() const override { return EconomyId + "_" + UpgradeId; }
    static void Describe(engine::ClassBuilder<UpgradeRewardEntity>& c) {
        c.Field<&UpgradeRewardEntity::EconomyId>("EconomyId")
            .Field<&UpgradeRewardEntity::UpgradeId>("UpgradeId")
            .Field<&UpgradeRewardEntity::_amount>("_amount");
    }
    std::string EconomyId;
    std::string UpgradeId;
};

// Carries nothing beyond the inherited amount, because the reward kind alone says what is granted.
class UpgradeAllGemObjectsRewardEntity
    : public RewardEntityOf<UpgradeAllGemObjectsRewardEntity, RewardType::UpgradeAllGemObjects> {
public:
    // There is no variant to name, so the text is empty and callers have to tell this reward by
    // its kind.
    std::string GetRewardSubType() const override { return {}; }
    static void Describe(engine::ClassBuilder<UpgradeAllGemObjectsRewardEntity>& c) {
        c.Field<&UpgradeAllGemObjectsRewardEntity::_amount>("_amount");
    }
};

// Told apart by the IapId string, which is stored under "_iapId" and returned unchanged as the sub
// type.
class PiggyBankRewardEntity : public RewardEntityOf<PiggyBankRewardEntity, RewardType::PiggyBank> {
public:
    std::string GetRewardSubType() const override { return IapId; }
    static void Describe(engine::ClassBuilder<PiggyBankRewardEntity>& c) {
        c.Field<&PiggyBankRewardEntity::_amount>("_amount").Field<&PiggyBankRewardEntity::IapId>("_iapId");
    }
    std::string IapId;
};

// Some quantity of one token type. It overrides both text forms: the sub type of an Eagle entry is
// "Eagle", while ToString gives "Token_Eagle".
class TokenRewardEntity : public RewardEntityOf<TokenRewardEntity, RewardType::Token> {
public:
    bool Equals(const RewardDataEntity* other) const override;
    // The prefix keeps the kind visible in the text, which the bare token name would not show.
    std::string ToString() const override { return "Token_" + engine::EnumName(Type); }
    std::string GetRewardSubType() const override { return engine::EnumName(Type); }
    RewardItemData GetRewardItemData() const override;
    static void Describe(engine::ClassBuilder<TokenRewardEntity>& c) {
        c.Field<&TokenRewardEntity::Type>("_type").Field<&TokenRewardEntity::_amount>("_amount");
    }
    TokenType Type = TokenType::Eagle;
};

// Has the same fields and keys as PiggyBankRewardEntity, so only the RewardType separates the two;
// equal IapId values do not make them the same reward.
class AdoptionPassRewardEntity : public RewardEntityOf<AdoptionPassRewardEntity, RewardType::AdoptionPass> {
public:
    std::string GetRewardSubType() const override { return IapId; }
    static void Describe(engine::ClassBuilder<AdoptionPassRewardEntity>& c) {
        c.Field<&AdoptionPassRewardEntity::_amount>("_amount").Field<&AdoptionPassRewardEntity::IapId>("_iapId");
    }
    std::string IapId;
};

}  // namespace Tessarn
