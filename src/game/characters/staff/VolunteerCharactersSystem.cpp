/*
 * Keeps the location's volunteer posts filled. For each card it finds the post, checks level,
 * building and shift, spawns the character and records it in _activeVolunteers. Update first ends
 * finished shifts and then fills posts, and those newcomers walk in; after a location load, a
 * purchase or a card upgrade they are teleported to work instead. All these paths go through
 * SpawnVolunteerReadyToWork. A record stays until its shift ends or the location unloads, even if
 * its volunteer has already gone.
 */
#include "game/characters/staff/VolunteerCharactersSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/assembly/SettingsLinker.h"
#include "game/characters/framework/CharactersSystem.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/presentation/views/ViewGenerator.h"
#include "game/progression/cards/Card.h"
#include "game/progression/cards/VolunteerCardService.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/ServiceBuilding.h"
#include "game/world/buildings/ServiceBuildingsSystem.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"

namespace Tessarn {

namespace {

// A shift this long is the whole day: the minute before midnight is no gap in it.
constexpr std::int32_t kWholeDayMinutes = 23 * 60 + 59;

}  // namespace

// Services are fetched before the events are subscribed, so a handler finds these fields filled
// in.
void VolunteerCharactersSystem::Init() {
    _locationLoadService = Get::Service<LocationLoadService>();
    _characters = Get::Service<CharactersSystem>();
    _serviceBuildings = Get::Service<ServiceBuildingsSystem>();
    _buildings = Get::Service<BuildingsSystem>();
    _cards = Get::Service<VolunteerCardService>();
    _time = Get::Service<GameTimeService>();
    Subscribe<EventLocationLoaded>(engine::Bind<&VolunteerCharactersSystem::OnLocationLoaded>(this));
    Subscribe<EventLocationUnloaded>(engine::Bind<&VolunteerCharactersSystem::OnLocationUnloaded>(this));
    Subscribe<EventBuildingPurchased>(engine::Bind<&VolunteerCharactersSystem::HandleNewRoomPurchased>(this));
    Subscribe<EventCardUpgraded>(engine::Bind<&VolunteerCharactersSystem::HandleCardUpgraded>(this));
}

void VolunteerCharactersSystem::Update(float, float) {
    // Runs before the posts are filled, so IsPostFilled no longer sees posts whose shift is over.
    SendVolunteersToHome();
    if (!_cards) return;
    // A copy: filling a post may refresh the cards.
    const auto cards = _cards->Cards();
    for (const auto& card : cards)
        if (auto volunteer = SpawnVolunteerReadyToWork(card)) volunteer->AI().TryGetToWorkingPlace();
}

// Records outlive volunteers that left early, so those are filtered out here.
std::vector<engine::Shared<VolunteerCharacter>> VolunteerCharactersSystem::GetSpawnedVolunteers() const {
    std::vector<engine::Shared<VolunteerCharacter>> result;
    for (const auto& active : _activeVolunteers)
        if (active.Volunteer && !active.Volunteer->IsDestroyed()) result.push_back(active.Volunteer);
    return result;
}

void VolunteerCharactersSystem::OnLocationLoaded(const EventLocationLoaded&) {
    UpdateVolunteersBuildings();
    SpawnVolunteersFromProgress();
}

// Records left behind would make IsPostFilled refuse the same cards in the next location.
void VolunteerCharactersSystem::OnLocationUnloaded(const EventLocationUnloaded&) {
    // The characters themselves are destroyed by their registry.
    _activeVolunteers.clear();
    _volunteersByBuildings.clear();
}

// Tries all cards again and not just those of the new building; posts already filled are refused
// by IsPostFilled.
void VolunteerCharactersSystem::HandleNewRoomPurchased(const EventBuildingPurchased&) { SpawnVolunteersFromProgress(); }

// An upgrade may bring the card up to the level its post asks for. If its volunteer is already at
// work the spawn returns nothing, and that volunteer is left as it is.
void VolunteerCharactersSystem::HandleCardUpgraded(const EventCardUpgraded& e) {
    if (auto volunteer = SpawnVolunteerReadyToWork(e.Card)) volunteer->TryTeleportToWork();
}

// Groups the location's posts by building id. Without an economy the table stays empty.
void VolunteerCharactersSystem::UpdateVolunteersBuildings() {
    _volunteersByBuildings.clear();
    const LocationEconomy* economy = _locationLoadService ? _locationLoadService->CurrentLocationEconomy().TryGet() : nullptr;
    if (!economy) return;
    for (const auto& post : economy->LocationVolunteers) _volunteersByBuildings[post.BuildingId].push_back(post);
}

void VolunteerCharactersSystem::SpawnVolunteersFromProgress() {
    if (!_cards) return;
    const auto cards = _cards->Cards();
    for (const auto& card : cards)
        if (auto volunteer = SpawnVolunteerReadyToWork(card)) volunteer->TryTeleportToWork();
}

// Ended posts are gathered first and erased after the loop, because erasing inside it would
// invalidate the iteration. The volunteers are only told to finish; they walk out on their own
// later.
void VolunteerCharactersSystem::SendVolunteersToHome() {
    std::vector<CardType> ended;
    for (const auto& active : _activeVolunteers) {
        if (VolunteerShouldWorkNow(active.Post)) continue;
        // A volunteer that left early (it found no place) is gone: only its post is emptied.
        if (active.Volunteer && !active.Volunteer->IsDestroyed()) active.Volunteer->AI().GoHomeWhenFinishWork();
        ended.push_back(active.Post.CardType);
        // By id, so the building's sign comes back even when its working hours have just ended.
        if (auto building = _buildings ? _buildings->GetBuildingById(active.Post.BuildingId).Cast<ServiceBuilding>() : nullptr)
            building->RemoveVolunteerFromBuilding();
    }
    // Erases by card type, the same key IsPostFilled uses.
    std::erase_if(_activeVolunteers, [&](const ActivePost& active) {
        return std::find(ended.begin(), ended.end(), active.Post.CardType) != ended.end();
    });
}

// Looks at the record and not at the character: a volunteer that found no place and left is not
// replaced during the same shift.
bool VolunteerCharactersSystem::IsPostFilled(CardType cardType) const {
    return std::any_of(_activeVolunteers.begin(), _activeVolunteers.end(),
                       [cardType](const ActivePost& active) { return active.Post.CardType == cardType; });
}

// Returns a volunteer only when it has just been created. An empty result covers a missing post,
// too low a level, a closed building, the wrong hour and a post already filled, so callers can
// send whatever they get straight to work.
engine::Shared<VolunteerCharacter> VolunteerCharactersSystem::SpawnVolunteerReadyToWork(const engine::Shared<Card>& card) {
    if (!card) return {};
    const LocationVolunteerEconomy* post = GetVolunteerEconomyByCard(*card);
    if (!post || !VolunteerSpawnPossibleByCardLevel(*card, *post)) return {};
    ServiceBuilding* building = GetVolunteerRoom(*post);
    if (!building || !building->IsOpenAndReadyForInteractions() || !VolunteerShouldWorkNow(*post) || IsPostFilled(post->CardType))
        return {};
    // The pointer leads into the location's economy, so the record gets a copy of its own.
    const LocationVolunteerEconomy filled = *post;
    engine::Shared<VolunteerCharacter> volunteer = SpawnVolunteerByEconomy(filled);
    if (!volunteer) return {};
    // The card is given before the caller sends the volunteer to work, since walking and cleaning
    // speed come from it.
    volunteer->SetCard(card);
    // Recorded before any attempt to take a place, so a volunteer that leaves at once still counts
    // for its shift.
    _activeVolunteers.push_back({filled, volunteer});
    return volunteer;
}

// A shift from 0:00 to 23:59 spans 1439 minutes, which equals kWholeDayMinutes, so it is on
// without asking the clock. One from 9:00 to 18:00 spans 540 and is tested against the game time;
// without a clock it is off.
bool VolunteerCharactersSystem::VolunteerShouldWorkNow(const LocationVolunteerEconomy& post) const {
    const GameDayTimeInterval& shift = post.ShiftHours;
    if (shift.Time2.TotalMinutes() - shift.Time1.TotalMinutes() >= kWholeDayMinutes) return true;
    return _time && shift.IsInInterval(_time->GameTime());
}

ServiceBuilding* VolunteerCharactersSystem::GetVolunteerRoom(const LocationVolunteerEconomy& post) const {
    return FindRoom(post).TryGet();
}

// Only buildings that are working are found, so a closed one gives an empty result even when its
// id matches.
engine::Shared<ServiceBuilding> VolunteerCharactersSystem::FindRoom(const LocationVolunteerEconomy& post) const {
    if (!_serviceBuildings) return {};
    for (const auto& building : _serviceBuildings->ServiceBuildings())
        if (building && building->IsWorking() && building->BuildingId == post.BuildingId) return building;
    return {};
}

// The first post with the card's type wins. The pointer belongs to the current location's economy
// and should not be kept beyond the call.
const LocationVolunteerEconomy* VolunteerCharactersSystem::GetVolunteerEconomyByCard(const Card& card) const {
    const LocationEconomy* economy = _locationLoadService ? _locationLoadService->CurrentLocationEconomy().TryGet() : nullptr;
    if (!economy) return nullptr;
    for (const auto& post : economy->LocationVolunteers)
        if (post.CardType == card.CardType()) return &post;
    return nullptr;
}

// A starting level of 0 or below keeps the post closed at any card level. With a starting level of
// 3, a card at 2 is refused and one at 3 is accepted.
bool VolunteerCharactersSystem::VolunteerSpawnPossibleByCardLevel(const Card& card, const LocationVolunteerEconomy& post) {
    return post.LevelToStartWorking > 0 && card.Level.Value() >= post.LevelToStartWorking;
}

// The building is supplied and the event published only after the character exists, so a failed
// spawn leaves the building as it was. SendVolunteersToHome undoes the supply when the shift ends.
engine::Shared<VolunteerCharacter> VolunteerCharactersSystem::SpawnVolunteerByEconomy(const LocationVolunteerEconomy& post) {
    engine::Shared<ServiceBuilding> building = FindRoom(post);
    if (!building) return {};
    engine::Shared<VolunteerCharacter> volunteer = SpawnVolunteerTemplate(building, post);
    if (!volunteer) return {};
    building->SupplyBuildingWithVolunteer();
    EventBuildingEmployeesChanged changed;
    changed.Building = building;
    Publish(changed);
    return volunteer;
}

// An entry of the right type with an empty template is passed over and the search goes on.
std::optional<std::string> VolunteerCharactersSystem::TryGetViewTemplate(CardType cardType) const {
    const SettingsLinker* settings = Get::Settings();
    if (!settings) return std::nullopt;
    for (const auto& look : settings->CharacterVisualSettings.Volunteers)
        if (look.Type == cardType && !look.Template.empty()) return look.Template;
    return std::nullopt;
}

// Without an entrance there is no position, so the spawn stops. A missing or failing view is only
// logged, and the character is then requested with a null view.
engine::Shared<VolunteerCharacter> VolunteerCharactersSystem::SpawnVolunteerTemplate(const engine::Shared<ServiceBuilding>& building,
                                                                                    const LocationVolunteerEconomy& post) {
    if (!_characters) return {};
    LocationView* location = _locationLoadService ? _locationLoadService->CurrentLocationView() : nullptr;
    engine::GameObject* entrance = location ? location->EmployeeCharacterSpawnPoint.TryGet() : nullptr;
    if (!entrance) {
        engine::Log::Error("[Volunteers] the location has no EmployeeCharacterSpawnPoint; the post of {} in {} stays empty",
                           engine::EnumName(post.CardType), post.BuildingId);
        return {};
    }
    const glm::vec3 position = entrance->GetTransform().Position();
    VolunteerCharacterView* view = nullptr;
    AbstractBaseView* pooled = nullptr;
    if (const auto path = TryGetViewTemplate(post.CardType)) {
        try {
            pooled = ViewGenerator::GetOrCreateItemView<AbstractBaseView>(*path, true);
        } catch (const std::exception& e) {
            engine::Log::Error("[Volunteers] {}: {}", *path, e.what());
        }
        if (pooled) {
            view = pooled->Owner().GetComponent<VolunteerCharacterView>();
            // A reused object may already carry the component from an earlier volunteer, so it is
            // added only when absent.
            if (!view) view = &pooled->Owner().AddComponent<VolunteerCharacterView>();
        }
    } else {
        engine::Log::Error("[Volunteers] No character view found for type {}", engine::EnumName(building->ServiceType));
    }
    engine::Shared<VolunteerCharacter> volunteer = _characters->SpawnCharacter<VolunteerCharacter>(position, view);
    if (!volunteer) return {};
    // Set before the volunteer is handed back, because TryGetToWorkingPlace does nothing without a
    // job building.
    volunteer->JobBuilding = engine::Ref<ServiceBuilding>(building);
    if (pooled)
        pooled->SetName("VolunteerCharacter (id " + std::to_string(volunteer->Id()) + ") (" +
                        std::string(engine::EnumName(building->ServiceType)) + ")");
    return volunteer;
}

}  // namespace Tessarn
