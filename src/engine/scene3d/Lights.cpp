/*
 * Lists the sun's and the sky's values for reflection, each by day and by night.
 */
#include "engine/scene3d/Lights.h"

namespace engine {

void SunLight::Describe(ClassBuilder<SunLight>& c) {
    // The day members go by the plain names "color" and "intensity"; data that uses them depends
    // on these strings, not on the member names.
    c.Field<&SunLight::DayColor>("color")
        .Field<&SunLight::DayIntensity>("intensity")
        .Field<&SunLight::NightColor>("nightColor")
        .Field<&SunLight::NightIntensity>("nightIntensity")
        .Field<&SunLight::ShadowStrength>("shadowStrength");
}

void SkyLight::Describe(ClassBuilder<SkyLight>& c) {
    c.Field<&SkyLight::SkyColor>("skyColor")
        .Field<&SkyLight::GroundColor>("groundColor")
        .Field<&SkyLight::NightSkyColor>("nightSkyColor")
        .Field<&SkyLight::NightGroundColor>("nightGroundColor");
}

}  // namespace engine
