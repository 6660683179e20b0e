#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/services/Get.h"
#include "game/presentation/badges/BadgeNotifier.h"
#include "game/progression/cards/CardBonusEvents.h"
#include "game/progression/cards/VolunteerCardService.h"

namespace Tessarn {

/// Counts the volunteer cards that can be upgraded, again whenever a card changes or redraws its state.
class VolunteerCollectionBadgeNotifier : public BadgeNotifier {
public:
    VolunteerCollectionBadgeNotifier(ISubscriber& hub, INotificationText& target) : BadgeNotifier(hub, target) {
        RecountOn<EventCardUpgraded>();
        // Announced once the cards are rebuilt from a loaded progress, whose new cards it then follows.
        RecountOn<EventCardBonusUpdated>();
    }
    ~VolunteerCollectionBadgeNotifier() override {
        for (const auto& origin : _followed) origin->OnRefresh.Remove<&VolunteerCollectionBadgeNotifier::OnCardRefreshed>(this);
    }
    void SetValue(const EventBase*) override {
        FollowCards();
        Target().SetValue(CountUpgradable());
    }

    /// The cards whose shards and money allow an upgrade now.
    static int CountUpgradable() {
        const auto* cards = Get::Service<VolunteerCardService>();
        if (!cards) return 0;
        const auto& all = cards->Cards();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [](const engine::Shared<Card>& card) {
            return card && card->ViewOrigin().CanUpgrade.Value();
        }));
    }

protected:
    /// Follows the redraws of every card, also of the cards a new progress load made.
    void FollowCards() {
        const auto* cards = Get::Service<VolunteerCardService>();
        if (!cards) return;
        for (const auto& card : cards->Cards()) {
            engine::Shared<VolunteerCardViewOrigin> origin = card ? card->SharedViewOrigin() : nullptr;
            if (!origin || std::find(_followed.begin(), _followed.end(), origin) != _followed.end()) continue;
            origin->OnRefresh.Add<&VolunteerCollectionBadgeNotifier::OnCardRefreshed>(this);
            _followed.push_back(std::move(origin));
        }
    }

private:
    void OnCardRefreshed(ViewOrigin&) { SetValue(nullptr); }

    std::vector<engine::Shared<VolunteerCardViewOrigin>> _followed;
};

}  // namespace Tessarn
