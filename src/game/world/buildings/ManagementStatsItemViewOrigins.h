#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "game/presentation/icons/IconTypes.h"
#include "game/presentation/localization/LocalizationPair.h"
#include "game/progression/cards/Card.h"

namespace Tessarn {

class Building;
class BuildingViewOrigin;

/// One line of the statistics tab: a name, a picture and whether it works, with the reason when not.
struct ManagementStatsItemBaseViewOrigin {
    LocalizationPair NameTextLocPair;
    Sprite Icon;
    bool IsActive = false;
    std::optional<LocalizationPair> InactiveTextLocPair;
};

/// A volunteer of the current team: its card, how loaded it is and where it works.
struct ManagementStatsItemVolunteerViewOrigin : ManagementStatsItemBaseViewOrigin {
    engine::Shared<VolunteerCardViewOrigin> CardViewOrigin;
    /// 0 to 1.
    float Workload = 0;
    /// None when its post or the post's building is missing.
    engine::Shared<Building> WorkBuilding;

    void SetCardViewOrigin(engine::Shared<VolunteerCardViewOrigin> origin) {
        CardViewOrigin = std::move(origin);
        if (!CardViewOrigin) return;
        Icon = CardViewOrigin->IconSprite;
        NameTextLocPair = CardViewOrigin->CardName;
    }
};

/// A building of the location, built or not.
struct ManagementStatsItemBuildingViewOrigin : ManagementStatsItemBaseViewOrigin {
    engine::Shared<Tessarn::BuildingViewOrigin> BuildingViewOrigin;
};

}  // namespace Tessarn
