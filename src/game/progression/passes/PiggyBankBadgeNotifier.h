/*
 * Recomputes the badge from the piggy bank service whenever the bank's fullness event arrives,
 * without reading the event itself.
 */
#pragma once
#include "game/framework/services/Get.h"
#include "game/presentation/badges/BadgeNotifier.h"
#include "game/progression/passes/PiggyBankEvents.h"
#include "game/progression/passes/PiggyBankService.h"

namespace Tessarn {

/// Shows the exclamation while the piggy bank is full.
class PiggyBankBadgeNotifier : public BadgeNotifier {
public:
    PiggyBankBadgeNotifier(ISubscriber& hub, INotificationText& target) : BadgeNotifier(hub, target) {
        RecountOnView<EventPiggyBankFullnessChanged>();
    }
    void SetValue(const EventBase*) override {
        const auto* bank = Get::Service<PiggyBankService>();
        // A missing service counts as not full, so the exclamation is switched off rather than
        // left as it was.
        Target().SetExclamation(bank && bank->IsFilledToMax());
    }
};

}  // namespace Tessarn
