#pragma once
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/core/Ref.h"
#include "game/characters/staff/LocationVolunteerEconomy.h"
#include "game/characters/staff/VolunteerCharacter.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class BuildingsSystem;
class Card;
class CharactersSystem;
class GameTimeService;
class LocationLoadService;
class ServiceBuilding;
class ServiceBuildingsSystem;
class VolunteerCardService;
struct EventBuildingPurchased;
struct EventCardUpgraded;
struct EventLocationLoaded;
struct EventLocationUnloaded;

/// The volunteers of the loaded location: every frame it fills the posts whose card is good enough,
/// whose building is open and working and whose shift is on, and sends home those whose shift ended.
class VolunteerCharactersSystem : public Service {
public:
    void Init() override;
    void Update(float deltaTime, float totalTime) override;

    /// The volunteers of the filled posts, in filling order; one that has already left is skipped.
    std::vector<engine::Shared<VolunteerCharacter>> GetSpawnedVolunteers() const;
    /// The volunteer posts of each building of the location, by building id, in file order.
    const tsl::ordered_map<std::string, std::vector<LocationVolunteerEconomy>>& VolunteersByBuildings() const {
        return _volunteersByBuildings;
    }

    /// Fills the card's post when it may be filled now; the volunteer made, or none.
    engine::Shared<VolunteerCharacter> SpawnVolunteerReadyToWork(const engine::Shared<Card>& card);
    bool VolunteerShouldWorkNow(const LocationVolunteerEconomy& post) const;
    /// The first working service building of the post, or none.
    ServiceBuilding* GetVolunteerRoom(const LocationVolunteerEconomy& post) const;
    /// The first post of the location for the card's kind, or none.
    const LocationVolunteerEconomy* GetVolunteerEconomyByCard(const Card& card) const;
    static bool VolunteerSpawnPossibleByCardLevel(const Card& card, const LocationVolunteerEconomy& post);
    /// Whether the post of that card kind is filled now.
    bool IsPostFilled(CardType cardType) const;

private:
    struct ActivePost {
        LocationVolunteerEconomy Post;
        engine::Shared<VolunteerCharacter> Volunteer;
    };

    void OnLocationLoaded(const EventLocationLoaded& e);
    void OnLocationUnloaded(const EventLocationUnloaded& e);
    void HandleNewRoomPurchased(const EventBuildingPurchased& e);
    void HandleCardUpgraded(const EventCardUpgraded& e);
    void UpdateVolunteersBuildings();
    /// Fills every post that may be filled and puts its volunteer at its place at once.
    void SpawnVolunteersFromProgress();
    void SendVolunteersToHome();
    engine::Shared<VolunteerCharacter> SpawnVolunteerByEconomy(const LocationVolunteerEconomy& post);
    engine::Shared<VolunteerCharacter> SpawnVolunteerTemplate(const engine::Shared<ServiceBuilding>& building,
                                                              const LocationVolunteerEconomy& post);
    engine::Shared<ServiceBuilding> FindRoom(const LocationVolunteerEconomy& post) const;
    std::optional<std::string> TryGetViewTemplate(CardType cardType) const;

    LocationLoadService* _locationLoadService = nullptr;
    CharactersSystem* _characters = nullptr;
    ServiceBuildingsSystem* _serviceBuildings = nullptr;
    BuildingsSystem* _buildings = nullptr;
    VolunteerCardService* _cards = nullptr;
    GameTimeService* _time = nullptr;
    std::vector<ActivePost> _activeVolunteers;
    tsl::ordered_map<std::string, std::vector<LocationVolunteerEconomy>> _volunteersByBuildings;
};

}  // namespace Tessarn
