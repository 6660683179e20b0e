#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

/// One slot of a timed process (a construction or a research).
class ManagerOfferSlot {
public:
    virtual ~ManagerOfferSlot() = default;
    virtual bool IsFree() const = 0;
    /// Recomputes the time left from the saved end moment and tells the listeners.
    virtual void SetCurrentTime() = 0;
    virtual std::int32_t TimeLeft() const = 0;
};

/// A fixed number of slots plus one for each owned paid offer of the matching kind. Slots are only
/// ever added, so a slot pointer stays valid for the manager's life.
template <class TSlot>
class SlotsManager {
public:
    virtual ~SlotsManager() = default;

    virtual std::int32_t DefaultSlotsCount() const = 0;
    virtual ManagerOfferType OfferType() const = 0;

    std::int32_t SlotsCapacity() const {
        std::int32_t count = DefaultSlotsCount();
        if (const auto& offers = Get::ViewVars().ActiveManagerOffers.Value())
            count += static_cast<std::int32_t>(std::count(offers->begin(), offers->end(), OfferType()));
        return count;
    }
    std::vector<TSlot*> TakenSlots() const {
        std::vector<TSlot*> taken;
        for (const auto& slot : Slots)
            if (!slot->IsFree()) taken.push_back(slot.get());
        return taken;
    }
    bool AllSlotsTaken() const {
        return std::none_of(Slots.begin(), Slots.end(), [](const auto& slot) { return slot->IsFree(); });
    }
    bool AllSlotsFree() const {
        return std::all_of(Slots.begin(), Slots.end(), [](const auto& slot) { return slot->IsFree(); });
    }
    /// The first taken slot with the smallest time left; none when every slot is free.
    TSlot* SlotWithLessTime() const {
        TSlot* best = nullptr;
        for (TSlot* slot : TakenSlots())
            if (!best || slot->TimeLeft() < best->TimeLeft()) best = slot;
        return best;
    }
    /// Appends one free slot when the owned offers allow more than there are.
    void OnActiveManagersChanged() {
        if (SlotsCapacity() > static_cast<std::int32_t>(Slots.size())) Slots.push_back(std::make_unique<TSlot>());
    }

    std::vector<std::unique_ptr<TSlot>> Slots;
};

}  // namespace Tessarn
