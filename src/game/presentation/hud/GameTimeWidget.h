#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/time/TimeSpan.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace engine {
class Label;
}

namespace Tessarn {

class GameTimeService;

/// The HUD's game clock: hidden until the game time first ticks, then the time of day on a
/// 12-hour clock, shown from that moment and refreshed every game minute.
class GameTimeWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(GameTimeWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<GameTimeWidget>& c);

    /// "hh:mm tt" of the time of day: "07:05 PM", "12:00 AM".
    static std::string FormatTimeOfDay(TimeSpan gameTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnTickingActive(bool ticking);
    void OnGameMinute(TimeSpan gameTime);
    void ShowRoot();

    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::Label> _timeText;
    engine::Ref<GameTimeService> _gameTimeService;
};

}  // namespace Tessarn
