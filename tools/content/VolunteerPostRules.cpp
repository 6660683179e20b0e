/*
 * Checks each volunteer post by following its links through the economy: from post to building,
 * from building to service, and from building to an interactable place whose object kind admits
 * volunteers. Posts that get through the building and service lookups add their shift to a
 * minute-by-minute map of their building. Once all posts are read, each map is searched for a
 * minute nobody covers.
 */
#include "tools/content/VolunteerPostRules.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "game/characters/staff/VolunteerCharacterAI.h"
#include "game/economy/files/LocationEconomy.h"

namespace content {

namespace {

using Tessarn::GameDayTime;

constexpr int kMinutesPerDay = 24 * 60;
constexpr float kShortestClean = 5;
constexpr float kLongestClean = 20;

// Cover depends on this test: a time outside the day could index past the array or give an end
// minute that its loop never meets.
bool IsTimeOfDay(const GameDayTime& time) { return time.Hour >= 0 && time.Hour < 24 && time.Minute >= 0 && time.Minute < 60; }

// Marks every minute of the day the shift holds, ends included, over midnight when it wraps.
void Cover(const Tessarn::GameDayTimeInterval& shift, std::array<bool, kMinutesPerDay>& covered) {
    const int start = shift.Time1.TotalMinutes();
    const int end = shift.Time2.TotalMinutes();
    if (end - start >= kMinutesPerDay - 1) {
        covered.fill(true);
        return;
    }
    // A shift from minute 1320 to 120 marks 1320 to 1439, goes on at 0 and stops after 120, 241
    // minutes in all. Equal start and end mark a single minute. The test sits after the marking so
    // that the end is included.
    for (int minute = start;; minute = (minute + 1) % kMinutesPerDay) {
        covered[static_cast<std::size_t>(minute)] = true;
        if (minute == end) break;
    }
}

}  // namespace

void CheckVolunteerPosts(const std::string& file, const Tessarn::LocationEconomy& economy) {
    using namespace Tessarn;
    std::set<CardType> kinds;
    std::map<std::string, std::array<bool, kMinutesPerDay>> coverage;
    for (std::size_t i = 0; i < economy.LocationVolunteers.size(); ++i) {
        const LocationVolunteerEconomy& post = economy.LocationVolunteers[i];
        const std::string at = "LocationVolunteers/" + std::to_string(i);
        if (post.CardType == CardType::None) engine::Log::Error("{}: {}: the post names no card", file, at);
        if (!kinds.insert(post.CardType).second)
            engine::Log::Error("{}: {}: the card {} has a post already; this one is never filled", file, at,
                               engine::EnumName(post.CardType));
        if (post.LevelToStartWorking < 1)
            engine::Log::Error("{}: {}/LevelToStartWorking is {}; the post is never filled", file, at, post.LevelToStartWorking);
        const bool realShift = IsTimeOfDay(post.ShiftHours.Time1) && IsTimeOfDay(post.ShiftHours.Time2);
        if (!realShift)
            engine::Log::Error("{}: {}/ShiftHours: {}:{} to {}:{} is no time of day", file, at, post.ShiftHours.Time1.Hour,
                               post.ShiftHours.Time1.Minute, post.ShiftHours.Time2.Hour, post.ShiftHours.Time2.Minute);
        const auto building = std::find_if(economy.BuildingEconomies.begin(), economy.BuildingEconomies.end(),
                                           [&](const BuildingEconomy& b) { return b.Name == post.BuildingId; });
        // Without a building the remaining checks have nothing to work on, and the post adds no
        // coverage entry, so no gap is reported for it.
        if (building == economy.BuildingEconomies.end()) {
            engine::Log::Error("{}: {}: the building \"{}\" is not of the location", file, at, post.BuildingId);
            continue;
        }
        // The list may hold null services, hence the test of `s` before its Id is read.
        const auto service = std::find_if(economy.Services.begin(), economy.Services.end(),
                                          [&](const auto& s) { return s && s->Id == building->EconomyId; });
        if (service == economy.Services.end() || !VolunteerCharacterAI::InteractableTypeByServiceType((*service)->Type)) {
            engine::Log::Error("{}: {}: volunteers do not serve the building \"{}\"", file, at, post.BuildingId);
            continue;
        }
        // Both limits are allowed. The check runs once per post, so a building with two posts
        // reports a bad duration twice.
        if ((*service)->BaseCleanDuration < kShortestClean || (*service)->BaseCleanDuration > kLongestClean)
            engine::Log::Error("{}: Services/{}/BaseCleanDuration is {}, not 5 to 20 seconds", file, (*service)->Id,
                               (*service)->BaseCleanDuration);
        // The place only ties a building to an object kind by name; the action type and the
        // admitted actors are read from that kind, so both lists have to agree.
        const bool hasPlace = std::any_of(economy.InteractablePlaces.begin(), economy.InteractablePlaces.end(), [&](const auto& place) {
            if (place.OriginBuildingId != post.BuildingId) return false;
            return std::any_of(economy.InteractableObjects.begin(), economy.InteractableObjects.end(), [&](const auto& kind) {
                return kind.Name == place.EconomyId && kind.ActionType == InteractableObjectActionType::Generic &&
                       std::find(kind.ActorType.begin(), kind.ActorType.end(), CharacterType::Volunteer) != kind.ActorType.end();
            });
        });
        if (!hasPlace) engine::Log::Error("{}: {}: the building \"{}\" has no volunteer place", file, at, post.BuildingId);
        // The entry is made even when the shift is no real time, so a building whose only post has
        // a bad shift is also reported as uncovered from 00:00.
        auto [entry, made] = coverage.try_emplace(post.BuildingId);
        if (made) entry->second.fill(false);
        if (realShift) Cover(post.ShiftHours, entry->second);
    }
    for (const auto& [building, covered] : coverage) {
        // Only the first gap is reported, so closing it may reveal a later one. Index 750 prints
        // as 12:30. As ends are included, a shift ending 11:59 and one starting 12:00 leave no
        // gap.
        const auto gap = std::find(covered.begin(), covered.end(), false);
        if (gap == covered.end()) continue;
        const auto minute = static_cast<int>(gap - covered.begin());
        engine::Log::Error("{}: LocationVolunteers: the shifts of \"{}\" leave {:02}:{:02} without a volunteer", file, building,
                           minute / 60, minute % 60);
    }
}

}  // namespace content
