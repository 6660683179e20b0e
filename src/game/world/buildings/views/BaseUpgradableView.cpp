/*
 * Turns a level number into visible scene objects: SetLevel hides every state, works out the
 * index, plays the effect on a rise, shows what belongs to the level and then tells the listeners.
 * _currentStateIndex is the shared result, read by the camera choice and by outside code. It is
 * written after the effect check, which needs the old value, and before the listeners run, since
 * they may read the new one.
 */
#include "game/world/buildings/views/BaseUpgradableView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/presentation/camera/GameCameraTarget.h"

namespace Tessarn {

void BaseUpgradableView::Describe(engine::ClassBuilder<BaseUpgradableView>& c) {
    c.Field<&BaseUpgradableView::States>("States")
        .Field<&BaseUpgradableView::StatesAdditive>("StatesAdditive")
        .Field<&BaseUpgradableView::AdditionalStates>("AdditionalStates")
        .Field<&BaseUpgradableView::CustomUpgradeVfxPoints>("CustomUpgradeVfxPoints")
        .Field<&BaseUpgradableView::_customCameraTarget>("_customCameraTarget")
        .Field<&BaseUpgradableView::_customUpgradeCameraTarget>("_customUpgradeCameraTarget")
        .Field<&BaseUpgradableView::_upgradableViewId>("UpgradableViewId");
}

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.TryGet()) o->SetActive(shown);
}

}  // namespace

void BaseUpgradableView::SetLevel(std::int32_t level) {
    if (States.empty()) return;
    for (const auto& state : States) SetShown(state, false);
    std::int32_t stateInd = level - 1;
    if (stateInd < 0) {
        _currentStateIndex = -1;
        return;
    }
    const auto count = static_cast<std::int32_t>(States.size());
    // With three states, level 5 gives index 4, which is logged and lowered to 2; listeners are
    // still told 5.
    if (stateInd >= count) {
        engine::Log::Error("[View] UpgradableViewId '{}': State of upgrade level {} was not found. The highest "
                           "available state ({}) was used.",
                           UpgradableViewId(), level, count);
        stateInd = count - 1;
    }
    // Compares with the index shown so far, so lowering a level or applying the same one again
    // plays nothing.
    if (stateInd > _currentStateIndex && _canPlayUpgradeFx) PlayUpgradeVfx(stateInd);
    _currentStateIndex = stateInd;
    if (StatesAdditive) {
        for (std::int32_t i = 0; i <= stateInd; ++i) SetShown(States[static_cast<std::size_t>(i)], true);
    } else {
        SetShown(States[static_cast<std::size_t>(stateInd)], true);
        // The list may differ in length from States. At index 1, entries 0 and 1 show and later
        // ones are hidden, so going down a level takes them away again.
        for (std::size_t i = 0; i < AdditionalStates.size(); ++i)
            SetShown(AdditionalStates[i], static_cast<std::int32_t>(i) <= stateInd);
    }
    OnLevelChanged.Invoke(level);
}

void BaseUpgradableView::PlayUpgradeVfx(std::int32_t stateInd) {
    // The method is public, so the index is checked here; a destroyed state object simply gets no
    // effect.
    const auto at = [this](std::int32_t index) {
        if (index < 0 || index >= static_cast<std::int32_t>(States.size())) return;
        if (auto* state = States[static_cast<std::size_t>(index)].TryGet())
            SpawnUpgradeVfx(state->GetTransform().Position());
    };
    if (CustomUpgradeVfxPoints.empty()) return at(stateInd);
    // A view that is not additive plays the effect at all its custom points, whichever level was
    // reached.
    if (!StatesAdditive) {
        for (const auto& point : CustomUpgradeVfxPoints)
            if (auto* p = point.TryGet()) SpawnUpgradeVfx(p->GetTransform().Position());
        return;
    }
    if (CustomUpgradeVfxPoints.size() < States.size()) at(stateInd);
}

GameCameraTarget* BaseUpgradableView::GetCustomCameraTarget() const {
    // This return also keeps `last` from being -1 below, as std::clamp needs an upper bound no
    // lower than its lower one.
    if (_customUpgradeCameraTarget.empty()) return _customCameraTarget.TryGet();
    const auto last = static_cast<std::int32_t>(_customUpgradeCameraTarget.size()) - 1;
    // The list starts at level 0, one ahead of the states: index -1 picks entry 0 and index 1
    // picks entry 2. With three entries, index 4 is held at entry 2.
    const std::int32_t index = std::clamp(_currentStateIndex + 1, 0, last);
    return _customUpgradeCameraTarget[static_cast<std::size_t>(index)].TryGet();
}

}  // namespace Tessarn
