/*
 * Gates a building's sign on whether the soft currency in the shared view variables covers its
 * level-up cost, and tints the volunteer glyph each time a building is assigned.
 */
#include "game/world/buildings/views/BuildingHitboxes.h"

#include "game/presentation/views/ViewCommonVars.h"

namespace Tessarn {

bool BuildingUnconstructedBuildingHitbox::IsEnabled() const {
    const auto* view = View.TryGet();
    if (!view || !view->Origin()) return false;
    float soft = 0.0f;
    ViewCommonVars::Current().Currencies.TryGetValue(CurrencyType::Soft, soft);
    // Equality counts as enough: 100 coins against a cost of 100 enable the sign.
    return soft >= static_cast<float>(view->Origin()->GetBuildingLevelUpCost());
}

void NoVolunteerSignHitbox::SetBuilding(BuildingView* view) {
    BaseSignHitbox::SetBuilding(view);
    auto* icon = VolunteerIcon.TryGet();
    if (!icon || !view || !view->Origin()) return;
    const BuildingType type = view->Origin()->BuildingType();
    for (const auto& entry : _colorByBuildingType)
        if (entry.buildingType == type) return icon->SetColor(entry.color);
}

}  // namespace Tessarn
