#pragma once
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// The one warm sun: its light travels along the object's forward axis. Day and night values are
/// blended by the scene renderer's night amount.
class SunLight : public Component {
    ENGINE_CLASS(SunLight, Component)
public:
    static void Describe(ClassBuilder<SunLight>& c);

    Color DayColor = Color::FromHex(0xFFF0D2);
    float DayIntensity = 0.42f;
    Color NightColor = Color::FromHex(0x9DB4FF);
    float NightIntensity = 0.18f;
    /// How dark a shadow is: 0 none, 1 only sky light remains.
    float ShadowStrength = 0.85f;
};

/// The soft hemisphere light: sky colour from above, ground bounce from below, by day and by night.
class SkyLight : public Component {
    ENGINE_CLASS(SkyLight, Component)
public:
    static void Describe(ClassBuilder<SkyLight>& c);

    Color SkyColor = Color::FromHex(0xA8ADBD);
    Color GroundColor = Color::FromHex(0x8C878C);
    Color NightSkyColor = Color::FromHex(0x5566A6);
    Color NightGroundColor = Color::FromHex(0x363D66);
};

}  // namespace engine
