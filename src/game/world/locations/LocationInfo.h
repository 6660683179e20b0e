#pragma once
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "game/framework/time/GameDayTime.h"
#include "game/presentation/icons/IconTypes.h"
#include "game/progress/ProgressEnums.h"
#include "game/world/buildings/BuildingTypes.h"

namespace Tessarn {

/// The volunteer of one kind of service building in a location; only its icon is read.
struct VolunteerSettings {
    BuildingType ServiceType = BuildingType::Reception;
    std::string VolunteerTemplate;
    Sprite VolunteerIcon;
    static void Describe(engine::ClassBuilder<VolunteerSettings>& c) {
        c.Field<&VolunteerSettings::ServiceType>("ServiceType")
            .Field<&VolunteerSettings::VolunteerTemplate>("VolunteerTemplate")
            .Field<&VolunteerSettings::VolunteerIcon>("VolunteerIcon");
    }
};

/// The guests' ways of arriving; authored only.
struct GuestSettings {
    std::vector<std::string> GuestTransports;
    static void Describe(engine::ClassBuilder<GuestSettings>& c) {
        c.Field<&GuestSettings::GuestTransports>("GuestTransports");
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
    /// Carried into the list item; nothing depends on it.
    std::int32_t RequiredStars = 0;
    /// The manager's look in this location; empty for the gameplay settings' default.
    std::string Manager;
    Tessarn::GuestSettings GuestSettings;
    /// Named pictures; the location list shows "LocationIcon".
    IdIconsList CustomLocationIcons;
    bool InverseSwitchBuilding = false;
    GameDayTimeInterval GuestsSpawnTimeBounds{{8, 30}, {22, 0}};
    /// The time of day set on the location's first visit.
    GameDayTime LocationStartTime;
    /// The daily interval in which the night may be skipped, and the time a skip jumps to.
    GameDayTimeInterval NightSkipInterval{{0, 0}, {7, 0}};
    GameDayTime NightSkipResult{8, 0};
    std::vector<Tessarn::VolunteerSettings> VolunteerSettings;

    /// Whether the record names a scene; a location without one can only be coming soon.
    bool HasViewTemplate() const {
        return std::any_of(ViewTemplateName.begin(), ViewTemplateName.end(),
                           [](unsigned char c) { return !std::isspace(c); });
    }

    static void Describe(engine::ClassBuilder<LocationInfo>& c) {
        c.Field<&LocationInfo::Id>("Id")
            .Field<&LocationInfo::Economy>("Economy")
            .Field<&LocationInfo::LocationType>("LocationType")
            .Field<&LocationInfo::ViewTemplateName>("ViewTemplateName")
            .Field<&LocationInfo::StartTutorialModuleId>("StartTutorialModuleId")
            .Field<&LocationInfo::RequiredStars>("RequiredStars")
            .Field<&LocationInfo::Manager>("Manager")
            .Field<&LocationInfo::GuestSettings>("GuestSettings")
            .Field<&LocationInfo::CustomLocationIcons>("CustomLocationIcons")
            .Field<&LocationInfo::InverseSwitchBuilding>("InverseSwitchBuilding")
            .Field<&LocationInfo::GuestsSpawnTimeBounds>("GuestsSpawnTimeBounds")
            .Field<&LocationInfo::LocationStartTime>("LocationStartTime")
            .Field<&LocationInfo::NightSkipInterval>("NightSkipInterval")
            .Field<&LocationInfo::NightSkipResult>("NightSkipResult")
            .Field<&LocationInfo::VolunteerSettings>("VolunteerSettings");
    }
};

/// The authored location list, "Locations/GlobalLocationData" under the assets; its order is the
/// order in which locations open.
struct GlobalLocationData {
    std::vector<engine::Shared<LocationInfo>> Locations;
    static void Describe(engine::ClassBuilder<GlobalLocationData>& c) {
        c.Field<&GlobalLocationData::Locations>("Locations");
    }
};

}  // namespace Tessarn
