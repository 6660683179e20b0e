#include "game/economy/rewards/RewardDataEntity.h"

#include <typeinfo>

#include "game/economy/rewards/RewardEntities.h"

namespace Tessarn {

bool RewardDataEntity::Equals(const RewardDataEntity* other) const {
    if (!other) return false;
    if (typeid(*other) != typeid(*this)) return false;
    return other->RewardType() == RewardType();
}

std::string RewardDataEntity::ToString() const { return engine::EnumName(RewardType()); }

RewardItemData RewardDataEntity::GetRewardItemData() const { return {}; }

bool SameReward(const RewardDataEntity* a, const RewardDataEntity* b) {
    if (a == b) return true;
    if (!a || !b) return false;
    return a->Equals(b);
}

RewardItemData CurrencyRewardEntity::GetRewardItemData() const {
    // Icons are chosen by the icon settings of the presentation layer; this names the texts.
    RewardItemData data;
    std::string name = engine::EnumName(Type);
    data.Title = {"Currency." + name + ".Title", "{0}", ESheet::InventoryItems, std::nullopt};
    data.Description = {"Currency." + name + ".Description", "{0}", ESheet::InventoryItems, std::nullopt};
    return data;
}

bool CardChestRewardEntity::Equals(const RewardDataEntity* other) const {
    return RewardDataEntity::Equals(other) && static_cast<const CardChestRewardEntity*>(other)->Rarity == Rarity;
}

bool SoftCurrencyInHRewardEntity::Equals(const RewardDataEntity* other) const {
    return RewardDataEntity::Equals(other) &&
           static_cast<const SoftCurrencyInHRewardEntity*>(other)->AmountOfTime == AmountOfTime;
}

RewardItemData SoftCurrencyInHRewardEntity::GetRewardItemData() const {
    RewardItemData data;
    data.AmountOfTime = AmountOfTime;
    // The title's argument is the short duration text, filled where the label is drawn.
    data.Title = {TextKey(ESheet::InventoryItems, "SoftCurrencyInH.Title"), "{0}", ESheet::InventoryItems,
                  std::vector<std::string>{std::to_string(AmountOfTime)}};
    data.Description = {TextKey(ESheet::InventoryItems, "SoftCurrencyInH.Description"), "{0}",
                        ESheet::InventoryItems, std::nullopt};
    return data;
}

bool TokenRewardEntity::Equals(const RewardDataEntity* other) const {
    return RewardDataEntity::Equals(other) && static_cast<const TokenRewardEntity*>(other)->Type == Type;
}

}  // namespace Tessarn
