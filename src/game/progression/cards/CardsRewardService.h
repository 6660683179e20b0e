#pragma once
#include <deque>

#include "engine/routine/Routine.h"
#include "game/framework/services/Service.h"
#include "game/progression/cards/ChestRewardWindow.h"

namespace Tessarn {

struct EventCardChestClaim;
class VolunteerCardService;

/// Shows what opened chests and card rewards gave, one claim at a time: a claim that comes while
/// the chest reward window is showing another waits for it to close.
class CardsRewardService : public Service {
public:
    void PreInit(EventVariable<int>& lockInteger) override;

    /// Shows the chest reward window for the claim, or queues it behind the one shown.
    void OnPetChestClaimed(const EventCardChestClaim& claim);
    /// The window's arguments for a claim: the volunteer currency, the additional currencies in
    /// their order, then one card reward per pack; the chest pictures of the claim's rarity.
    static ChestRewardWindowArgs MakeArgs(const EventCardChestClaim& claim);
    std::size_t QueuedClaims() const { return _queue.size(); }

private:
    engine::Routine ShowWhenReady();

    VolunteerCardService* _cards = nullptr;
    std::deque<ChestRewardWindowArgs> _queue;
    engine::Ref<ChestRewardWindow> _window;
    engine::RoutineHandle _showing;
};

}  // namespace Tessarn
