/*
 * Turns requests from the view bus into open popups. The collection window gets the pets and teams
 * gathered here, the pet window gets a pet, and the volunteer window gets arguments built from a
 * card's view origin. A pet that is ready for adoption is diverted to the check-out before the pet
 * window is reached. The two detail windows are fetched once and hooked up so that their next and
 * previous clicks come back here, where the neighbour is picked and shown in the same window. Init
 * must run first, since it looks up the services and makes the subscriptions.
 */
#include "game/progression/cards/CollectionService.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "game/characters/framework/CharacterInfoSystem.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetCharactersSystem.h"
#include "game/characters/pets/PetEvents.h"
#include "game/characters/pets/PetUpgradeEvents.h"
#include "game/characters/pets/ui/PetJournalItemWidget.h"
#include "game/characters/pets/ui/PetWindow.h"
#include "game/characters/staff/VolunteerCharactersSystem.h"
#include "game/characters/staff/VolunteerEvents.h"
#include "game/characters/staff/VolunteerWindow.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/CollectionExtensions.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/PopupQueueEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progression/cards/CardItemWidget.h"
#include "game/progression/cards/CollectionEvents.h"
#include "game/progression/cards/CollectionWindow.h"
#include "game/progression/cards/VolunteerCardService.h"
#include "game/progression/tutorial/HintClickService.h"
#include "game/world/locations/LocationLoadService.h"

namespace Tessarn {

void CollectionService::Init() {
    _pets = Get::Service<PetCharactersSystem>();
    _locationLoadService = Get::Service<LocationLoadService>();
    _cards = Get::Service<VolunteerCardService>();
    SubscribeOnView<EventRequestShowPopup>(engine::Bind<&CollectionService::OnShowPopupRequested>(this));
    SubscribeOnView<EventRequestShowPetWindow>(engine::Bind<&CollectionService::OnShowPetWindowRequested>(this));
    SubscribeOnView<EventRequestShowVolunteerWindow>(engine::Bind<&CollectionService::OnShowVolunteerWindowRequested>(this));
    SubscribeOnView<EventRequestVolunteerViewClicked>(engine::Bind<&CollectionService::OnVolunteerViewClicked>(this));
    SubscribeOnView<EventPetJournalItemClicked>(engine::Bind<&CollectionService::OnJournalItemClicked>(this));
    SubscribeOnView<EventRequestShowHintOnPet>(engine::Bind<&CollectionService::OnHintOnPetRequested>(this));
    SubscribeOnView<EventRequestShowHintOnVolunteer>(engine::Bind<&CollectionService::OnHintOnVolunteerRequested>(this));
}

// An empty `scrollToPet` and `CardType::None` mean that nothing is scrolled to. A missing service
// leaves its part of the arguments empty, and the window is still shown.
void CollectionService::ShowCollectionWindow(bool isOpenPetsPanel, const std::string& scrollToPet, CardType scrollToCard) {
    auto* popups = PopupSystem::PopupManager::Instance();
    if (!popups) return;
    CollectionWindowArgs args;
    args.IsOpenPetsPanel = isOpenPetsPanel;
    if (_pets) args.PetsArgs.PetCharacters = _pets->GetSpawnedPetCharacters();
    if (const auto location = _locationLoadService ? _locationLoadService->CurrentLocationModel() : nullptr)
        args.PetsArgs.AdoptedPets = location->AdoptedPets;
    args.PetsArgs.PetIdToScroll = scrollToPet;
    if (_cards) {
        args.VolunteersArgs.CurrentTeam = _cards->VolunteerCurrentTeam();
        args.VolunteersArgs.OtherTeam = _cards->VolunteerOtherTeam();
    }
    args.VolunteersArgs.CardToScroll = scrollToCard;
    popups->ShowPopup(PopupSystem::PopupType::CollectionWindow, PopupSystem::PopupArgs(std::move(args)));
}

// With no origin or no info service the result carries just the origin, without a bio or a stats
// callback. An unknown card costs only the bio; the stats don't depend on it.
VolunteerWindowArgs CollectionService::GetVolunteerWindowArgs(const engine::Shared<VolunteerCardViewOrigin>& origin) const {
    VolunteerWindowArgs args{.VolunteerCardViewOrigin = origin};
    const auto* info = Get::Service<CharacterInfoSystem>();
    if (!origin || !info) return args;
    if (const auto card = _cards ? _cards->GetCard(origin->CardType) : nullptr)
        args.BioEntries = info->GetVolunteerBio(card->EconomyData(), *origin);
    // Stats are fetched whenever the window calls this, not when it opens, so they can follow
    // later changes. The origin is captured by value and the service looked up on each call,
    // because the callback outlives this method.
    args.StatEntries = [origin] {
        const auto* stats = Get::Service<CharacterInfoSystem>();
        return stats ? stats->GetVolunteerStats(*origin) : std::vector<std::string>{};
    };
    return args;
}

void CollectionService::OnShowPopupRequested(const EventRequestShowPopup& e) {
    if (e.PopupType == PopupSystem::PopupType::CollectionWindow) ShowCollectionWindow(true, std::string(), CardType::None);
}

// The next-click handler is added only on the fetch that fills `_petWindow`, so reopening the
// window doesn't add it again. A failed fetch isn't remembered, and the next call tries once more.
PetWindow* CollectionService::TakePetWindow() {
    if (_petWindow) return _petWindow;
    auto* popups = PopupSystem::PopupManager::Instance();
    if (!popups) return nullptr;
    _petWindow = popups->GetPopupByType<PetWindow>(PopupSystem::PopupType::PetWindow);
    if (_petWindow) _petWindow->OnNextClick.Add<&CollectionService::OnPetWindowNext>(this);
    return _petWindow;
}

// Same rule as `TakePetWindow`: one successful fetch, one handler.
VolunteerWindow* CollectionService::TakeVolunteerWindow() {
    if (_volunteerWindow) return _volunteerWindow;
    auto* popups = PopupSystem::PopupManager::Instance();
    if (!popups) return nullptr;
    _volunteerWindow = popups->GetPopupByType<VolunteerWindow>(PopupSystem::PopupType::VolunteerWindow);
    if (_volunteerWindow) _volunteerWindow->OnNextClick.Add<&CollectionService::OnVolunteerWindowNext>(this);
    return _volunteerWindow;
}

bool CollectionService::SendToCheckOut(PetCharacter& pet) {
    if (!pet.ViewOrigin().IsReadyForAdoption.Value()) return false;
    PublishOnView(EventRequestShowCheckOutWindow{.Pet = &pet});
    return true;
}

// The request names a view, so the pet is found by comparing each pet's current view with it. A
// view that belongs to no pet opens nothing.
void CollectionService::OnShowPetWindowRequested(const EventRequestShowPetWindow& e) {
    auto* view = e.Pet.TryGet();
    if (!_pets || !view) return;
    PetCharacter* pet = nullptr;
    for (const auto& candidate : _pets->PetCharacters())
        if (candidate && candidate->CurrentView.TryGet() == view) pet = candidate.Get();
    // `SendToCheckOut` publishes an event as it tests, so it has to come last: a pet that isn't
    // checked in must get neither the check-out nor the window.
    if (!pet || !pet->IsCheckedIn || SendToCheckOut(*pet)) return;
    // Besides the null test, this call hooks up the next-click handler before the window is shown.
    if (!TakePetWindow()) return;
    PopupSystem::PopupManager::Instance()->ShowPopup(PopupSystem::PopupType::PetWindow, PopupSystem::PopupArgs(pet));
}

// Journal items know the model, not the view. The matching pet goes to the check-out or is passed
// on as a pet window request, which ends in `OnShowPetWindowRequested` and its check-in test. A
// model without a pet in the list does nothing.
void CollectionService::OnJournalItemClicked(const EventPetJournalItemClicked& e) {
    if (!_pets || !e.PetModel) return;
    for (const auto& pet : _pets->PetCharacters()) {
        if (!pet || pet->Model != e.PetModel) continue;
        if (!SendToCheckOut(*pet)) PublishOnView(EventRequestShowPetWindow{.Pet = pet->CurrentView});
        return;
    }
}

void CollectionService::OnShowVolunteerWindowRequested(const EventRequestShowVolunteerWindow& e) {
    ShowVolunteerWindow(e.VolunteerCardViewOrigin);
}

void CollectionService::ShowVolunteerWindow(const engine::Shared<VolunteerCardViewOrigin>& origin) {
    if (!origin || !TakeVolunteerWindow()) return;
    PopupSystem::PopupManager::Instance()->ShowPopup(PopupSystem::PopupType::VolunteerWindow,
                                                      PopupSystem::PopupArgs(GetVolunteerWindowArgs(origin)));
}

// Goes from the clicked view to its volunteer and on to the card. A volunteer without a card ends
// the search and opens nothing.
void CollectionService::OnVolunteerViewClicked(const EventRequestVolunteerViewClicked& e) {
    auto* volunteers = Get::Service<VolunteerCharactersSystem>();
    auto* view = e.Volunteer.TryGet();
    if (!volunteers || !view) return;
    for (const auto& volunteer : volunteers->GetSpawnedVolunteers())
        if (volunteer && volunteer->CurrentView.TryGet() == view) {
            if (const auto& card = volunteer->GetCard()) ShowVolunteerWindow(card->SharedViewOrigin());
            return;
        }
}

void CollectionService::OnHintOnPetRequested(const EventRequestShowHintOnPet& e) {
    if (!e.Pet) return;
    const std::string petId = std::to_string(e.Pet->Id());
    ShowCollectionWindow(true, petId, CardType::None);
    // Must match the id an element registers. For pet 7, `None` gives "7", the id its journal
    // entry uses in `CollectionPetsPanel::Rebuild`; another type puts its enum name and an
    // underscore in front of the 7.
    const std::string hintId = e.HintElementType == HintClickElementType::None
                                   ? petId
                                   : engine::EnumName(e.HintElementType) + "_" + petId;
    if (auto* hints = Get::Service<HintClickService>()) hints->ShowClickHint(hintId);
}

void CollectionService::OnHintOnVolunteerRequested(const EventRequestShowHintOnVolunteer& e) {
    ShowCollectionWindow(false, std::string(), e.CardType);
    // By now the window has been asked to scroll to the card, so `Disabled` drops only the hint.
    if (e.HintElementType == HintClickElementType::Disabled) return;
    const std::string card = engine::EnumName(e.CardType);
    const std::string hintId =
        e.HintElementType == HintClickElementType::None ? card : engine::EnumName(e.HintElementType) + "_" + card;
    if (auto* hints = Get::Service<HintClickService>()) hints->ShowClickHint(hintId);
}

// Steps only through pets that this window may show, in the order of the pet system's list. That
// list is built on each click, because pets can check in, become ready or be adopted while the
// window is open.
void CollectionService::OnPetWindowNext(bool next, PetCharacter* pet) {
    if (!_pets || !_petWindow || !pet) return;
    const auto location = _locationLoadService ? _locationLoadService->CurrentLocationModel() : nullptr;
    std::vector<PetCharacter*> list;
    for (const auto& candidate : _pets->PetCharacters()) {
        if (!candidate || !candidate->IsCheckedIn || candidate->ViewOrigin().IsReadyForAdoption.Value()) continue;
        // Adoption is recorded on the location by model. Without a current location this filter is
        // skipped.
        if (location && std::find(location->AdoptedPets.begin(), location->AdoptedPets.end(), candidate->Model) !=
                            location->AdoptedPets.end())
            continue;
        list.push_back(candidate.Get());
    }
    PetCharacter* shown =
        next ? CollectionExtensions::GetNextElement(list, pet) : CollectionExtensions::GetPreviousElement(list, pet);
    // With no neighbour the window keeps the pet it shows.
    if (shown) _petWindow->ShowPetData(*shown);
}

// Steps through the card service's own order over all its cards, not the order by team and level
// seen in the collection window.
void CollectionService::OnVolunteerWindowNext(bool next, CardType cardType) {
    if (!_cards || !_volunteerWindow) return;
    const auto& cards = _cards->Cards();
    const auto selected = _cards->GetCard(cardType);
    if (!selected) return;
    const auto shown =
        next ? CollectionExtensions::GetNextElement(cards, selected) : CollectionExtensions::GetPreviousElement(cards, selected);
    // The arguments are rebuilt for the neighbour, since the bio and the stats callback belong to
    // a single origin.
    if (shown) _volunteerWindow->ShowData(GetVolunteerWindowArgs(shown->SharedViewOrigin()));
}

}  // namespace Tessarn
