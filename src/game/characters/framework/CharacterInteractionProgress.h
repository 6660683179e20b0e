#pragma once
#include <functional>
#include <optional>

namespace Tessarn {

/// The countdown of a character's current use of a place. The finished action still counts as
/// running while its callback runs, so a start made from that callback is ignored.
class CharacterInteractionProgress {
public:
    /// Ignored while an action runs.
    void StartAction(float duration, std::function<void()> callback);
    void Update(float deltaTime);
    /// The share of the duration passed, 0 to 1; none while no action runs. A duration of 0 or
    /// less counts as done.
    std::optional<float> GetActionProgress() const;
    /// Forgets the action without calling its callback.
    void Stop();
    bool IsRunning() const { return _isRunning; }

private:
    std::function<void()> _callback;
    float _duration = 0;
    float _timePassed = 0;
    bool _isRunning = false;
};

}  // namespace Tessarn
