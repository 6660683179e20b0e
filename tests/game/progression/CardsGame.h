/*
 * Sets up a small card economy for tests and notes what it announces. The fixture starts its
 * services over a JSON table and subscribes to upgrade and bonus events, whose handlers fill plain
 * fields. Tests push input in through the event buses, then compare those fields with the saved
 * card and the service's own card.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/progression/cards/CardBonusService.h"
#include "game/progression/cards/VolunteerCardService.h"
#include "game/presentation/badges/NotificationService.h"
#include "support/EconomyGame.h"

namespace cards_game {

using namespace Tessarn;
using engine::MakeShared;
using engine::Shared;

// CardBonusService and VolunteerCardService get neighbouring priorities, 11 and 10, so their
// relative order is stated here and not left to a tie.
inline const std::vector<ServiceRegistration> kServices = support::EconomyServices({
    {"ProgressSurfingService", {.Priority = 1000}, &MakeProgressSurfingService},
    {"CardBonusService", {.Priority = 11}, &support::MakeService<CardBonusService>},
    {"VolunteerCardService", {.Priority = 10}, &support::MakeService<VolunteerCardService>},
    {"NotificationService", {}, &support::MakeService<NotificationService>},
});

/// Records what a badge notifier writes.
struct RecordingBadge : INotificationText {
    // Keeps repeats as well as changes, so a test can tell one write from two writes of the same
    // number.
    std::vector<int> Writes;
    void SetValue(int value) override { Writes.push_back(value); }
    void SetExclamation(bool) override {}
};

/// A small card table: a rare card of three rows whose top row still takes shards, a common card whose
/// top row is "Max", and a card whose table starts at level 1.
inline constexpr const char* kCardTable = R"({"Cards": [
  {"CardType": 1, "RarityType": 1, "Levels": [
    {"Level": 0, "Cards": 2, "UpgradePrice": 10, "UpgradeCurrency": 2, "UnlockSpeed": 1, "MoveSpeed": 1,
     "BonusType": 19, "BonusValue": 0, "AffectedUpgradeIds": ["Bowls"]},
    {"Level": 1, "Cards": 3, "UpgradePrice": 20, "UpgradeCurrency": 2, "UnlockSpeed": 1.5, "MoveSpeed": 1.2,
     "BonusType": 19, "BonusValue": 0.1, "AffectedUpgradeIds": ["Bowls"]},
    {"Level": 2, "Cards": 4, "UpgradePrice": 30, "UpgradeCurrency": 2, "UnlockSpeed": 2, "MoveSpeed": 1.4,
     "BonusType": 19, "BonusValue": 0.15, "AffectedUpgradeIds": ["Bowls"]}]},
  {"CardType": 2, "RarityType": 0, "Levels": [
    {"Level": 0, "Cards": 1, "UpgradePrice": 5, "UpgradeCurrency": 0, "UnlockSpeed": 1, "MoveSpeed": 1,
     "BonusType": 1, "BonusValue": 0},
    {"Level": 1, "Cards": 0, "UnlockSpeed": 1.1, "MoveSpeed": 1.1, "BonusType": 1, "BonusValue": 0.05}]},
  {"CardType": 2, "RarityType": 3, "Levels": []},
  {"CardType": 3, "RarityType": 0, "Levels": [
    {"Level": 1, "Cards": 2, "UpgradePrice": 5, "UpgradeCurrency": 0, "UnlockSpeed": 1, "MoveSpeed": 1,
     "BonusType": 27, "BonusValue": 0.2}]}]})";

/// The card services over `kCardTable` (or a given table), with the events they publish written down.
class CardsGame : public support::EconomyGame {
protected:
    // The base class receives the table first, because the lookups in the body need its services.
    // Both handlers capture this and write into the fixture's fields.
    explicit CardsGame(const char* table = kCardTable) : EconomyGame(kServices, table) {
        bonuses = Get::Service<CardBonusService>();
        service = Get::Service<VolunteerCardService>();
        OnEvent<EventCardUpgraded>([this](const EventCardUpgraded& e) {
            // The suffix tells an upgrade flagged as hard-coded from one the player asked for.
            upgrades.push_back(engine::EnumName(e.Card->CardType()) + (e.IsHardCodedUpgrade ? " by itself" : " by player"));
        });
        OnEvent<EventCardBonusUpdated>([this](const EventCardBonusUpdated&) { ++bonusUpdates; });
    }

    /// The saved card of the type, as the progress holds it.
    Shared<CardModel> Saved(CardType type) { return Get::Service<ProgressSurfingService>()->GetCard(type); }
    // Publishes the storage's own progress, so cards a test puts there before calling this are
    // part of what listeners receive.
    void Load() { EventBuses::Current().Service.Publish(EventProgressLoaded{.Progress = storage->ProgressData()}); }
    Shared<Card> CardOf(CardType type) { return service->GetCard(type); }
    // Goes through the view bus, as a button would, so the service's subscription is tested too.
    void RequestUpgrade(CardType type) { ViewEventBus::Publish(EventRequestUpgradeCard{.CardType = type}); }

    // Borrowed from the service registry; the fixture doesn't own or delete either service.
    CardBonusService* bonuses = nullptr;
    VolunteerCardService* service = nullptr;
    std::vector<std::string> upgrades;
    int bonusUpdates = 0;
};

}  // namespace cards_game
