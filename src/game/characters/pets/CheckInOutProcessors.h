#pragma once
#include "engine/core/Multicast.h"

namespace Tessarn {

class PetCharacter;

/// Registers a pet in the shelter. Its handlers stay attached, so every completion tells them.
class CheckInProcessor {
public:
    explicit CheckInProcessor(PetCharacter& pet) : _pet(&pet) {}
    void CompleteCheckIn();
    engine::Multicast<> OnNextCheckin;

private:
    PetCharacter* _pet;
};

/// Takes a pet off the shelter's register (adoption). Its handlers stay attached as well.
class CheckOutProcessor {
public:
    explicit CheckOutProcessor(PetCharacter& pet) : _pet(&pet) {}
    void CompleteCheckOut();
    engine::Multicast<> OnNextCheckout;

private:
    PetCharacter* _pet;
};

}  // namespace Tessarn
