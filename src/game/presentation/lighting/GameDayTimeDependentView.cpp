/*
 * Switches objects through a chain of two listened values: the shared time of day sets
 * _isInInterval, and the listener on that flag sets the objects active or inactive. The chain is
 * connected only between OnEnable and OnDisable.
 */
#include "game/presentation/lighting/GameDayTimeDependentView.h"

#include "engine/scene/GameObject.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"

namespace Tessarn {

void GameDayTimeDependentView::Describe(engine::ClassBuilder<GameDayTimeDependentView>& c) {
    c.Field<&GameDayTimeDependentView::_targetObject>("_targetObject")
        .Field<&GameDayTimeDependentView::_targetObjects>("_targetObjects")
        .Field<&GameDayTimeDependentView::_interval>("_interval");
}

void GameDayTimeDependentView::OnEnable() {
    // The flag's listener goes on before the clock's, so it is already in place when a time of day
    // first sets the flag.
    _isInInterval.AddListener(engine::Bind<&GameDayTimeDependentView::OnIsInIntervalChanged>(this), true);
    Get::ViewVars().GameDayTime.AddListener(engine::Bind<&GameDayTimeDependentView::OnDayTimeChanged>(this), true);
}

// Each removal binds the same method and object as its addition. The targets are not touched here
// and keep the state they last had.
void GameDayTimeDependentView::OnDisable() {
    _isInInterval.RemoveListener(engine::Bind<&GameDayTimeDependentView::OnIsInIntervalChanged>(this));
    Get::ViewVars().GameDayTime.RemoveListener(engine::Bind<&GameDayTimeDependentView::OnDayTimeChanged>(this));
}

void GameDayTimeDependentView::OnDayTimeChanged(const TimeSpan& timeOfDay) {
    _isInInterval = _interval.IsInInterval(timeOfDay);
}

void GameDayTimeDependentView::OnIsInIntervalChanged(bool inInterval) {
    // The single target and the list get the same state; references that resolve to nothing are
    // skipped, so either may be left unset.
    if (engine::GameObject* target = _targetObject.TryGet()) target->SetActive(inInterval);
    for (const auto& object : _targetObjects)
        if (engine::GameObject* target = object.TryGet()) target->SetActive(inInterval);
}

}  // namespace Tessarn
