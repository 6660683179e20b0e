#pragma once
#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/framework/time/GameDayTime.h"
#include "game/framework/time/TimeSpan.h"

namespace Tessarn {

class GameTimeService;
class LocationView;
struct EventLocationLoaded;

/// Darkens the location at night, with a short fade at dawn and dusk, following the game clock.
/// The value is written only when it changes.
class DayNightVisualService : public Service {
public:
    /// Dawn and dusk each last this share of a day (28.8 game minutes).
    static constexpr float kFadeShareOfDay = 0.02f;

    void Init() override;
    void OnApplicationQuit() override;

    /// 1 by full day, 0 by full night, for a game time; `day` must come before `night`.
    static float DayFactor(TimeSpan gameTime, GameDayTime day, GameDayTime night);
    /// The last day factor applied; -1 before the first tick.
    float PreviousIntensity() const { return _previousIntensity; }

    void OnGameTimeTick(TimeSpan gameTime, float deltaTime);

protected:
    /// Writes the night value "_Night" of the exterior (the day value at 0, full night at 1 with
    /// the default range).
    virtual void ApplyNight(float value);

private:
    void OnLocationLoaded(const EventLocationLoaded& loaded);
    float NightValue(float dayFactor) const;

    GameTimeService* _gameTime = nullptr;
    engine::Ref<LocationView> _locationView;
    GameDayTime _defaultDay{7, 0};
    GameDayTime _defaultNight{22, 0};
    float _previousIntensity = -1.0f;
};

}  // namespace Tessarn
