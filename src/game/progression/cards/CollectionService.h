#pragma once
#include <string>

#include "game/framework/services/Service.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

class LocationLoadService;
class PetCharacter;
class PetCharactersSystem;
class PetWindow;
class VolunteerCardService;
class VolunteerCardViewOrigin;
class VolunteerWindow;
struct EventPetJournalItemClicked;
struct EventRequestShowHintOnPet;
struct EventRequestShowHintOnVolunteer;
struct EventRequestShowPetWindow;
struct EventRequestShowPopup;
struct EventRequestShowVolunteerWindow;
struct EventRequestVolunteerViewClicked;
struct VolunteerWindowArgs;

/// Opens the collection, the pet window and the volunteer window when they are asked for, and
/// moves the pet and volunteer windows from one entry to the next.
class CollectionService : public Service {
public:
    void Init() override;

    void ShowCollectionWindow(bool isOpenPetsPanel, const std::string& scrollToPet, CardType scrollToCard);
    VolunteerWindowArgs GetVolunteerWindowArgs(const engine::Shared<VolunteerCardViewOrigin>& origin) const;

private:
    void OnShowPopupRequested(const EventRequestShowPopup& e);
    void OnShowPetWindowRequested(const EventRequestShowPetWindow& e);
    void OnShowVolunteerWindowRequested(const EventRequestShowVolunteerWindow& e);
    void OnVolunteerViewClicked(const EventRequestVolunteerViewClicked& e);
    void OnJournalItemClicked(const EventPetJournalItemClicked& e);
    void OnHintOnPetRequested(const EventRequestShowHintOnPet& e);
    void OnHintOnVolunteerRequested(const EventRequestShowHintOnVolunteer& e);
    void OnPetWindowNext(bool next, PetCharacter* pet);
    void OnVolunteerWindowNext(bool next, CardType cardType);
    void ShowVolunteerWindow(const engine::Shared<VolunteerCardViewOrigin>& origin);
    /// True when the pet was sent to the check-out instead, being ready for adoption.
    bool SendToCheckOut(PetCharacter& pet);
    PetWindow* TakePetWindow();
    VolunteerWindow* TakeVolunteerWindow();

    PetCharactersSystem* _pets = nullptr;
    LocationLoadService* _locationLoadService = nullptr;
    VolunteerCardService* _cards = nullptr;
    PetWindow* _petWindow = nullptr;
    VolunteerWindow* _volunteerWindow = nullptr;
};

}  // namespace Tessarn
