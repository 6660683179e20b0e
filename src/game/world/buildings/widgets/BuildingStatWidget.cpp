/*
 * Turns a stat type and its raw amounts into the icon and text of one pill. Both Set forms call
 * SetType first, since the per-cent and colour flags it derives steer the scaling, suffix and
 * colour that follow. Fractions are scaled to per cent in Set, and FormatStringByStatType expects
 * them already scaled. The comparing form appends a signed, coloured difference to the same text.
 */
#include "game/world/buildings/widgets/BuildingStatWidget.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "game/framework/utils/MiscExtensions.h"
#include "game/framework/utils/TextFormat.h"
#include "game/presentation/icons/IconSettings.h"
#include "game/presentation/localization/Lang.h"
#include "game/presentation/localization/LocalizationPair.h"
#include "game/presentation/widgets/purchase/UIFormattingUtil.h"

namespace Tessarn {

namespace {

// Per-cent values come from float fractions (0.15 x 100 is 15.0000005); a remainder this small
// is noise, not a tenth worth showing.
float SnapNearWhole(float value) {
    // 12.5 rounds to 13, is 0.5 away and stays 12.5; 14.99999 is within 0.0001 of 15 and becomes
    // 15.
    const float whole = std::round(value);
    return std::fabs(value - whole) < 0.0001f ? whole : value;
}

}  // namespace

void BuildingStatWidget::Describe(engine::ClassBuilder<BuildingStatWidget>& c) {
    c.Field<&BuildingStatWidget::_icon>("_icon")
        .Field<&BuildingStatWidget::AmountText>("AmountText")
        .Field<&BuildingStatWidget::BonusAmountHigherColor>("BonusAmountHigherColor")
        .Field<&BuildingStatWidget::BonusAmountLowerColor>("BonusAmountLowerColor")
        .Field<&BuildingStatWidget::_forceFirstSibiling>("_forceFirstSibiling");
}

std::optional<Sprite> BuildingStatWidget::StatIcon(const IconSettings* icons, BuildingStatType statType) {
    if (!icons) return std::nullopt;
    for (const auto& entry : icons->BuildingStatIcons)
        if (entry.Type == statType) return entry.Icon;
    return std::nullopt;
}

void BuildingStatWidget::SetType(BuildingStatType statType) {
    _statType = statType;
    // A type without an icon gets an empty sprite, so a reused widget does not keep the icon of
    // its previous stat.
    if (auto* icon = _icon.TryGet()) icon->Svg = StatIcon(IconSettings::Current(), statType).value_or(Sprite{});
    // Both flags are rewritten on each call, so a value set on them from outside lasts only until
    // the next SetType.
    IsPercentValue = statType == BuildingStatType::BonusServiceSpeed;
    ColorsInverted = statType == BuildingStatType::ParkingDuration;
}

std::string BuildingStatWidget::FormatStringByStatType(float value) const {
    if (value == 0) return {};
    const std::string amount = UIFormattingUtil::FormatStatValue(SnapNearWhole(value));
    // Income wraps the finished number in the localized "PerDay" text; other types use the number
    // as it is.
    std::string text = _statType == BuildingStatType::Income
                           ? Utils::TextFormat::Format(Lang::Get(TextKey(ESheet::Common, "PerDay"), ESheet::Common), amount)
                           : amount;
    if (IsPercentValue) text += "%";
    return text;
}

void BuildingStatWidget::Set(BuildingStatType statType, float currentAmount) {
    SetType(statType);
    // A fraction is shown in per cent in both forms, so a speed of 0.5 reads "50%", not "0.5%".
    if (IsPercentValue) currentAmount *= 100;
    if (auto* label = AmountText.TryGet()) label->SetText(FormatStringByStatType(currentAmount));
    MoveFirstWhenForced();
}

void BuildingStatWidget::Set(BuildingStatType statType, float currentAmount, float bonusAmount) {
    SetType(statType);
    if (IsPercentValue) {
        currentAmount *= 100;
        bonusAmount *= 100;
    }
    std::string text = FormatStringByStatType(currentAmount);
    if (bonusAmount != 0) {
        // For a parking duration that changes by -2, `false != true` gives true, so the drop takes
        // the higher colour; a change of +2 takes the lower one.
        const bool improves = (bonusAmount >= 0) != ColorsInverted;
        const engine::Color& color = improves ? BonusAmountHigherColor : BonusAmountLowerColor;
        // The sign is written here and the amount passed as its absolute value, otherwise a loss
        // would carry two minus signs.
        const std::string bonus = (bonusAmount >= 0 ? "+" : "-") + FormatStringByStatType(std::fabs(bonusAmount));
        // Six hex digits: the tag takes no alpha.
        text += MiscExtensions::SetColorTag(bonus, color.WithAlpha(1).ToHex());
    }
    if (auto* label = AmountText.TryGet()) label->SetText(text);
    MoveFirstWhenForced();
}

void BuildingStatWidget::MoveFirstWhenForced() {
    if (_forceFirstSibiling) Owner().GetTransform().SetSiblingIndex(0);
}

}  // namespace Tessarn
