#pragma once
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/presentation/icons/IconTypes.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/world/buildings/BuildingTypes.h"

namespace engine {
class Icon;
class Label;
}  // namespace engine

namespace Tessarn {

struct IconSettings;

/// One stat of a building in a small pill: its icon and its amount, optionally followed by the
/// gain of the next level in colour.
class BuildingStatWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(BuildingStatWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<BuildingStatWidget>& c);

    engine::Ref<engine::Label> AmountText;
    engine::Color BonusAmountHigherColor{0.30f, 0.69f, 0.31f, 1};
    engine::Color BonusAmountLowerColor{0.90f, 0.30f, 0.25f, 1};
    /// A smaller value is the better one.
    bool ColorsInverted = false;
    /// The value is a fraction shown in per cent.
    bool IsPercentValue = false;

    void SetType(BuildingStatType statType);
    void Set(BuildingStatType statType, float currentAmount);
    void Set(BuildingStatType statType, float currentAmount, float bonusAmount);
    /// The amount's text for the current type: empty for 0, "PerDay" for income, "%" for per cent.
    std::string FormatStringByStatType(float value) const;

    std::optional<BuildingStatType> StatType() const { return _statType; }
    /// The icon of the first entry for the type; none without settings or entry.
    static std::optional<Sprite> StatIcon(const IconSettings* icons, BuildingStatType statType);

private:
    void MoveFirstWhenForced();

    engine::Ref<engine::Icon> _icon;
    bool _forceFirstSibiling = false;
    std::optional<BuildingStatType> _statType;
};

}  // namespace Tessarn
