#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "game/framework/time/TimeSpan.h"
#include "game/presentation/widgets/UiCarouselView.h"

namespace engine {
class Icon;
class Label;
}  // namespace engine

namespace Tessarn {

/// A HUD page of an open time-limited offer: its icon and the time it has left. A tap runs the
/// action it was given; when the time is up it goes back to its pool.
class OfferWithTimeButton : public UiCarouselObjectView {
    ENGINE_CLASS(OfferWithTimeButton, UiCarouselObjectView)
public:
    static void Describe(engine::ClassBuilder<OfferWithTimeButton>& c);

    /// Starts the countdown to the end moment (ticks of the trusted clock) and shows its text.
    void SetData(std::int64_t expiredTimeTicks, engine::Delegate<void()> buttonAction);
    void SetIcon(const std::string& sprite);
    /// For the button's control: runs the action when there is one.
    void OnButtonPress();
    /// Stops the countdown and forgets the action; safe to call more than once.
    void OnReturnToPool();

    /// Told once when the time runs out, instead of the button releasing itself: its owner takes
    /// it out of the carousel and gives it back to the pool.
    engine::Delegate<void(OfferWithTimeButton&)> Expired;

    std::int64_t ExpiredTimeTicks() const { return _expiredTimeTicks; }
    const std::string& TimerText() const;
    const std::string& IconKey() const;

    void SwitchOff() override;

private:
    void OnGameTimeTick(TimeSpan, float);
    void UpdateTimer();

    engine::Ref<engine::Icon> _icon;
    engine::Ref<engine::Label> _timerText;
    std::int64_t _expiredTimeTicks = 0;
    engine::Delegate<void()> _buttonAction;
    bool _ticking = false;
};

}  // namespace Tessarn
