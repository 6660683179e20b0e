/*
 * Adds up frame time for one timed action until it reaches its duration, then calls the stored
 * callback once and goes idle; Stop ends the action early.
 */
#include "game/characters/framework/CharacterInteractionProgress.h"

#include <algorithm>
#include <utility>

namespace Tessarn {

void CharacterInteractionProgress::StartAction(float duration, std::function<void()> callback) {
    if (_isRunning) return;
    _callback = std::move(callback);
    _duration = duration;
    _timePassed = 0;
    _isRunning = true;
}

void CharacterInteractionProgress::Update(float deltaTime) {
    if (!_isRunning) return;
    _timePassed += deltaTime;
    // With a duration of 2, steps of 1.5 finish the action on the second one, at 3; the extra 1 is
    // not carried into a later action.
    if (_timePassed < _duration) return;

    // Moved out first: the callback may stop this action or drop its owner.
    std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
    _isRunning = false;
    _duration = 0;
    _timePassed = 0;
}

std::optional<float> CharacterInteractionProgress::GetActionProgress() const {
    if (!_isRunning) return std::nullopt;
    // Written as a negation so that a NaN duration ends here too, before the division.
    if (!(_duration > 0)) return 1.0f;
    return std::clamp(_timePassed / _duration, 0.0f, 1.0f);
}

void CharacterInteractionProgress::Stop() {
    _callback = nullptr;
    _duration = 0;
    _timePassed = 0;
    _isRunning = false;
}

}  // namespace Tessarn
