/*
 * Counts an offer down on a pooled HUD button. SetData stores the end and the tap action and joins
 * the game-time tick; each tick rewrites the remaining time. At zero the button leaves the tick
 * and hands itself to its owner through Expired, or to ViewGenerator when there is none. _ticking
 * records the subscription, so a button set twice joins once.
 */
#include "game/shop/marketing/OfferWithTimeButton.h"

#include "engine/ui/Label.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTime.h"
#include "game/framework/time/GameTimeService.h"
#include "game/framework/time/NetworkTimeHelper.h"
#include "game/presentation/localization/LocalizedTimeSpans.h"
#include "game/presentation/views/ViewGenerator.h"

namespace Tessarn {

void OfferWithTimeButton::Describe(engine::ClassBuilder<OfferWithTimeButton>& c) {
    c.Field<&OfferWithTimeButton::_icon>("_icon")
        .Field<&OfferWithTimeButton::_timerText>("_timerText")
        .Operation<&OfferWithTimeButton::OnButtonPress>("OnButtonPress");
}

void OfferWithTimeButton::SetData(std::int64_t expiredTimeTicks, engine::Delegate<void()> buttonAction) {
    _expiredTimeTicks = expiredTimeTicks;
    _buttonAction = std::move(buttonAction);
    if (auto* clock = Get::Service<GameTimeService>(); clock && !_ticking) {
        clock->OnGameTimeTick.Add<&OfferWithTimeButton::OnGameTimeTick>(this);
        _ticking = true;
    }
    // Shows the time without waiting for a tick. It can also release the button within this call,
    // so callers must check that it is still active.
    UpdateTimer();
}

void OfferWithTimeButton::SetIcon(const std::string& sprite) {
    if (auto* icon = _icon.TryGet()) icon->Svg = sprite;
}

const std::string& OfferWithTimeButton::TimerText() const {
    static const std::string kNone;
    const auto* text = _timerText.TryGet();
    return text ? text->Text : kNone;
}

const std::string& OfferWithTimeButton::IconKey() const {
    static const std::string kNone;
    const auto* icon = _icon.TryGet();
    return icon ? icon->Svg : kNone;
}

void OfferWithTimeButton::OnButtonPress() {
    if (_buttonAction.IsAlive()) _buttonAction();
}

void OfferWithTimeButton::OnGameTimeTick(TimeSpan, float) { UpdateTimer(); }

void OfferWithTimeButton::UpdateTimer() {
    if (!_ticking) return;
    // Exactly zero left already counts as over.
    const TimeSpan left{_expiredTimeTicks - NetworkTimeHelper::GetTime(false).Ticks};
    if (left.Ticks > 0) {
        if (auto* text = _timerText.TryGet()) text->SetText(Utils::LocalizedTimeSpans::TimeSpanToHhMmLocalized(left));
        return;
    }
    // The tick is dropped before the button is handed on. The callback is then moved out of
    // Expired before it is called, because the owner's handler clears Expired and would otherwise
    // destroy the delegate while it runs.
    OnReturnToPool();
    // The owner releases it through its pool, which keeps the two in step; alone it goes by itself.
    if (auto expired = std::exchange(Expired, {}); expired.IsAlive())
        expired(*this);
    else
        ViewGenerator::ReleaseItemView(*this);
}

// May run twice, on expiry and again from SwitchOff; the flag makes the second removal a no-op.
void OfferWithTimeButton::OnReturnToPool() {
    if (_ticking)
        if (auto* clock = Get::Service<GameTimeService>()) clock->OnGameTimeTick.Remove<&OfferWithTimeButton::OnGameTimeTick>(this);
    _ticking = false;
    _buttonAction = {};
}

// Covers a button switched off before its time: it keeps neither the tick, nor the tap action, nor
// the owner's callback.
void OfferWithTimeButton::SwitchOff() {
    OnReturnToPool();
    Expired = {};
    UiCarouselObjectView::SwitchOff();
}

}  // namespace Tessarn
