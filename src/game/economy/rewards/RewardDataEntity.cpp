/*
 * Compares reward entries and builds what they show on screen. The base Equals settles null, class
 * and kind, and the subclass versions call it first and then compare their own key. The
 * GetRewardItemData versions read the current icon or character settings on every call and keep
 * nothing. Where settings or a matching row are missing, the icon stays empty, while text keys are
 * still filled in by the kinds that have them.
 */
#include "game/economy/rewards/RewardDataEntity.h"

#include <typeinfo>

#include "game/assembly/SettingsLinker.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/TimeSpan.h"
#include "game/presentation/icons/IconSettings.h"
#include "game/presentation/localization/LocalizedTimeSpans.h"

namespace Tessarn {

namespace {

// Passed to RewardBackground in the argument where a card chest passes its rarity number.
constexpr std::int32_t kHourIncomeBackground = 4;

// The minutes are widened to 64 bits before the multiplication, so the tick count is not cut to 32
// bits.
std::string ShortDurationText(std::int32_t minutes) {
    return Utils::LocalizedTimeSpans::TimeSpanToShortFormatLocalized(
        TimeSpan::FromTicks(static_cast<std::int64_t>(minutes) * TimeSpan::TicksPerMinute));
}

}  // namespace

bool RewardDataEntity::Equals(const RewardDataEntity* other) const {
    if (!other) return false;
    // Compares the exact runtime class, so a subclass never equals its base. The static_casts in
    // the overrides rely on this check.
    if (typeid(*other) != typeid(*this)) return false;
    return other->RewardType() == RewardType();
}

std::string RewardDataEntity::ToString() const { return engine::EnumName(RewardType()); }

// Kinds that do not override this show no icon, background or text.
RewardItemData RewardDataEntity::GetRewardItemData() const { return {}; }

bool SameReward(const RewardDataEntity* a, const RewardDataEntity* b) {
    // Also covers two absent entries, so the next line only has to catch the case where one is
    // absent.
    if (a == b) return true;
    if (!a || !b) return false;
    return a->Equals(b);
}

RewardItemData CurrencyRewardEntity::GetRewardItemData() const {
    RewardItemData data;
    const IconSettings* icons = IconSettings::Current();
    if (icons)
        for (const auto& pair : icons->CurrencyIcons)
            if (pair.Type == Type) {
                data.Icon = pair.Icon;
                break;
            }
    // Runs even when the icon settings are missing, so RewardBackground must accept a null
    // pointer. No rarity number is given here.
    data.Background = RewardBackground(icons, std::nullopt);
    // The keys are "Currency.<name>.Title" and ".Description"; the content check knows the pattern.
    std::string name = engine::EnumName(Type);
    // For Soft the keys are "Currency.Soft.Title" and "Currency.Soft.Description".
    data.Title = {"Currency." + name + ".Title", "{0}", ESheet::InventoryItems, std::nullopt};
    data.Description = {"Currency." + name + ".Description", "{0}", ESheet::InventoryItems, std::nullopt};
    return data;
}

bool CardChestRewardEntity::Equals(const RewardDataEntity* other) const {
    // The order matters: the cast is valid only after the base check has proved the class. Two
    // chests of one rarity are equal even if one entry holds 1 and the other 5.
    return RewardDataEntity::Equals(other) && static_cast<const CardChestRewardEntity*>(other)->Rarity == Rarity;
}

RewardItemData CardChestRewardEntity::GetRewardItemData() const {
    RewardItemData data;
    const IconSettings* icons = IconSettings::Current();
    if (icons)
        for (const auto& chest : icons->ChestIcons)
            if (chest.Type == Rarity) {
                data.Icon = chest.Icon;
                break;
            }
    // Unlike the currency, card and token entries, a chest passes its rarity so that the
    // background can follow it.
    data.Background = RewardBackground(icons, static_cast<std::int32_t>(Rarity));
    // The keys are "CardChest_<rarity>.Title" and ".Description"; the content check knows the pattern.
    const std::string key = engine::EnumName(RewardType()) + "_" + engine::EnumName(Rarity);
    data.Title = {key + ".Title", "{0}", ESheet::InventoryItems, std::nullopt};
    data.Description = {key + ".Description", "{0}", ESheet::InventoryItems, std::nullopt};
    return data;
}

// The shop icon is looked up by the offer's name, and the entry's own Sprite() steps in when there
// is none. That fallback sits inside the settings check, so without icon settings the icon stays
// empty. Background, title and description keep their defaults.
RewardItemData ManagerRewardEntity::GetRewardItemData() const {
    RewardItemData data;
    if (const IconSettings* icons = IconSettings::Current())
        data.Icon = icons->GetShopIcon(engine::EnumName(Offer)).value_or(Sprite());
    return data;
}

RewardItemData CardRewardEntity::GetRewardItemData() const {
    RewardItemData data;
    // The portrait comes from the character settings and the background from the icon settings, so
    // either can be missing without affecting the other.
    if (const SettingsLinker* settings = Get::Settings())
        for (const auto& volunteer : settings->CharacterVisualSettings.Volunteers)
            if (volunteer.Type == Card) {
                data.Icon = volunteer.IconMedium;
                break;
            }
    data.Background = RewardBackground(IconSettings::Current(), std::nullopt);
    // The card's name is its kind's name in the sheet Characters, which the content check holds.
    const std::string name = engine::EnumName(Card);
    data.Title = {name, "{0}", ESheet::Characters, std::nullopt};
    data.Description = {name, "{0}", ESheet::Characters, std::nullopt};
    return data;
}

// The length of time is part of the key: a 30-minute and a 60-minute entry differ, while two
// 60-minute entries are equal whatever their amounts.
bool SoftCurrencyInHRewardEntity::Equals(const RewardDataEntity* other) const {
    return RewardDataEntity::Equals(other) &&
           static_cast<const SoftCurrencyInHRewardEntity*>(other)->AmountOfTime == AmountOfTime;
}

RewardItemData SoftCurrencyInHRewardEntity::GetRewardItemData() const {
    RewardItemData data;
    // The raw minutes are handed over as well as the formatted text, which goes into the title
    // below as its argument.
    data.AmountOfTime = AmountOfTime;
    const IconSettings* icons = IconSettings::Current();
    if (icons) data.Icon = icons->SoftCurrencyInHIcon;
    data.Background = RewardBackground(icons, kHourIncomeBackground);
    data.Title = {TextKey(ESheet::InventoryItems, "SoftCurrencyInH.Title"), "{0}", ESheet::InventoryItems,
                  std::vector<Utils::FormatArg>{ShortDurationText(AmountOfTime)}};
    data.Description = {TextKey(ESheet::InventoryItems, "SoftCurrencyInH.Description"), "{0}",
                        ESheet::InventoryItems, std::nullopt};
    return data;
}

// Takes the first icon row of the token's type; the texts do not depend on finding one.
RewardItemData TokenRewardEntity::GetRewardItemData() const {
    RewardItemData data;
    const IconSettings* icons = IconSettings::Current();
    if (icons)
        for (const auto& pair : icons->TokenIcons)
            if (pair.Type == Type) {
                data.Icon = pair.Icon;
                break;
            }
    data.Background = RewardBackground(icons, std::nullopt);
    // The keys are "Token.<name>.Title" and ".Description"; the content check knows the pattern.
    std::string name = engine::EnumName(Type);
    data.Title = {"Token." + name + ".Title", "{0}", ESheet::InventoryItems, std::nullopt};
    data.Description = {"Token." + name + ".Description", "{0}", ESheet::InventoryItems, std::nullopt};
    return data;
}

// Tokens of different types stay apart although they share a class and a reward kind.
bool TokenRewardEntity::Equals(const RewardDataEntity* other) const {
    return RewardDataEntity::Equals(other) && static_cast<const TokenRewardEntity*>(other)->Type == Type;
}

}  // namespace Tessarn
