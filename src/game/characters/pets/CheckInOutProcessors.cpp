/*
 * Changes the pet's IsCheckedIn flag before raising the matching signal, so handlers already read
 * the new state.
 */
#include "game/characters/pets/CheckInOutProcessors.h"

#include "game/characters/pets/PetCharacter.h"

namespace Tessarn {

void CheckInProcessor::CompleteCheckIn() {
    _pet->IsCheckedIn = true;
    if (OnNextCheckin.Count() > 0) OnNextCheckin.Invoke();
}

void CheckOutProcessor::CompleteCheckOut() {
    _pet->IsCheckedIn = false;
    if (OnNextCheckout.Count() > 0) OnNextCheckout.Invoke();
}

}  // namespace Tessarn
