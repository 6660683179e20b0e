#pragma once
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/framework/time/GameDayTime.h"
#include "game/progress/ProgressEnums.h"
#include "game/world/buildings/BuildingTypes.h"

namespace Tessarn {

/// The volunteer of one kind of service building in a location; only its icon is read.
struct VolunteerSettings {
    BuildingType ServiceType = BuildingType::Reception;
    std::string VolunteerTemplate;
    /// A picture under the assets.
    std::string VolunteerIcon;
    static void Describe(engine::ClassBuilder<VolunteerSettings>& c) {
        c.Field<&VolunteerSettings::ServiceType>("ServiceType")
            .Field<&VolunteerSettings::VolunteerTemplate>("VolunteerTemplate")
            .Field<&VolunteerSettings::VolunteerIcon>("VolunteerIcon");
    }
};

/// One record of the location list.
struct LocationInfo {
    std::string Id;
    /// The name of the location's economy file inside its A/B group folder.
    std::string Economy;
    Tessarn::LocationType LocationType = LocationType::Regular;
    /// Empty or blank for a location not built yet.
    std::string ViewTemplateName;
    std::string StartTutorialModuleId;
    /// The time of day set on the location's first visit.
    GameDayTime LocationStartTime;
    /// The daily interval in which the night may be skipped, and the time a skip jumps to.
    GameDayTimeInterval NightSkipInterval;
    GameDayTime NightSkipResult;
    std::vector<Tessarn::VolunteerSettings> VolunteerSettings;

    static void Describe(engine::ClassBuilder<LocationInfo>& c) {
        c.Field<&LocationInfo::Id>("Id")
            .Field<&LocationInfo::Economy>("Economy")
            .Field<&LocationInfo::LocationType>("LocationType")
            .Field<&LocationInfo::ViewTemplateName>("ViewTemplateName")
            .Field<&LocationInfo::StartTutorialModuleId>("StartTutorialModuleId")
            .Field<&LocationInfo::LocationStartTime>("LocationStartTime")
            .Field<&LocationInfo::NightSkipInterval>("NightSkipInterval")
            .Field<&LocationInfo::NightSkipResult>("NightSkipResult")
            .Field<&LocationInfo::VolunteerSettings>("VolunteerSettings");
    }
};

}  // namespace Tessarn
