#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/time/GameDayTime.h"
#include "game/framework/time/TimeSpan.h"
#include "game/framework/values/EventVariable.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

/// Shows scene objects only during an interval of the game day (lamps lit at night, night props).
class GameDayTimeDependentView : public engine::Component {
    ENGINE_CLASS(GameDayTimeDependentView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<GameDayTimeDependentView>& c);

    engine::Ref<engine::GameObject> _targetObject;
    std::vector<engine::Ref<engine::GameObject>> _targetObjects;
    /// May run over midnight (20:00 to 6:00).
    GameDayTimeInterval _interval;

    bool IsInInterval() const { return _isInInterval.Value(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnIsInIntervalChanged(bool inInterval);
    void OnDayTimeChanged(const TimeSpan& timeOfDay);

    EventVariable<bool> _isInInterval{false};
};

}  // namespace Tessarn
