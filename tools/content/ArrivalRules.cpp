/*
 * Checks the pet arrival data of one loaded location economy and logs each broken rule as an error
 * instead of stopping at the first. CheckArrivals runs three passes: over the spawn ladders, over
 * one waiting-time constant and over the generation rows. Nothing is returned or changed, so the
 * log lines are the whole result. In the last pass CheckRange must accept a range before
 * HighestDrawn may index it.
 */
#include "tools/content/ArrivalRules.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "game/characters/framework/CharacterType.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/framework/utils/NumberParse.h"

namespace content {

using namespace Tessarn;

namespace {

// A wait of exactly 120 seconds passes; 119 is a fault.
constexpr std::int32_t kLeastWaitSeconds = 120;

// Counts the pet records first, then checks the ladder of every spawn record, whatever its actor
// type. Several pet records are reported and the ladders are still checked; with none the pass
// ends.
void CheckLadder(const std::string& file, const LocationEconomy& economy) {
    const auto pets = std::count_if(economy.GuestSpawnData.begin(), economy.GuestSpawnData.end(),
                                    [](const GuestSpawnData& d) { return d.ActorType == static_cast<std::int32_t>(CharacterType::Pet); });
    if (pets != 1) {
        engine::Log::Error("{}: GuestSpawnData has {} records for pets, not 1", file, pets);
        if (pets == 0) return;
    }
    for (std::size_t g = 0; g < economy.GuestSpawnData.size(); ++g) {
        const GuestSpawnData& data = economy.GuestSpawnData[g];
        const std::string at = "GuestSpawnData/" + std::to_string(g) + "/SpawnRates";
        // An empty ladder must be left here, because front() below needs a first rung.
        if (data.SpawnRates.empty()) {
            engine::Log::Error("{}: {}: the ladder has no rung", file, at);
            continue;
        }
        if (data.SpawnRates.front().LocationProgress != 0)
            engine::Log::Error("{}: {}/0/LocationProgress is {}, not 0; below the first rung a worker comes every second", file,
                               at, data.SpawnRates.front().LocationProgress);
        for (std::size_t i = 0; i < data.SpawnRates.size(); ++i) {
            const SpawnRate& rung = data.SpawnRates[i];
            const std::string place = at + "/" + std::to_string(i);
            if (rung.LocationProgress < 0 || rung.LocationProgress > 1)
                engine::Log::Error("{}: {}/LocationProgress {} is not from 0 to 1", file, place, rung.LocationProgress);
            if (rung.SpawnTime <= 0) engine::Log::Error("{}: {}/SpawnTime {} is not above 0", file, place, rung.SpawnTime);
            // The first rung has no rung before it, and the lines below would index in front of
            // the list.
            if (i == 0) continue;
            const SpawnRate& before = data.SpawnRates[i - 1];
            // Progress must rise strictly, while the interval may stay level: the rungs (0, 60),
            // (0.5, 60), (1, 30) pass, but a second rung at progress 0 or an interval going from
            // 30 to 60 is a fault.
            if (rung.LocationProgress <= before.LocationProgress)
                engine::Log::Error("{}: {}/LocationProgress {} does not rise above the rung before's {}", file, place,
                                   rung.LocationProgress, before.LocationProgress);
            if (rung.SpawnTime > before.SpawnTime)
                engine::Log::Error("{}: {}/SpawnTime {} is above the rung before's {}; arrivals slow down with progress",
                                   file, place, rung.SpawnTime, before.SpawnTime);
        }
    }
}

void CheckWaitTime(const std::string& file, const LocationEconomy& economy) {
    // A missing constant ends the pass, since the parse below dereferences the text.
    const auto text = economy.GetLocationConstantValue("PetCheckInWaitTime");
    if (!text) {
        engine::Log::Error("{}: the location constant \"PetCheckInWaitTime\" is missing", file);
        return;
    }
    const auto seconds = Utils::NumberParse::Int32(*text);
    if (!seconds || *seconds < kLeastWaitSeconds)
        engine::Log::Error("{}: the constant \"PetCheckInWaitTime\" is \"{}\", not a whole number of at least {} seconds", file,
                           *text, kLeastWaitSeconds);
}

/// The range is [low, high] with 0 <= low <= high.
bool CheckRange(const std::string& file, const std::string& at, const std::vector<std::int32_t>& range) {
    if (range.size() != 2 || range[0] < 0 || range[1] < range[0]) {
        engine::Log::Error("{}: {} is not [low, high] with 0 <= low <= high", file, at);
        return false;
    }
    return true;
}

/// The highest level a pet's draw can give: the lower bound when the range is empty.
std::int32_t HighestDrawn(const std::vector<std::int32_t>& range) { return range[1] > range[0] ? range[1] - 1 : range[0]; }

void CheckGeneration(const std::string& file, const LocationEconomy& economy) {
    // Kept signed, so that comparing it with a Preset of -1 does not turn the -1 into a huge
    // unsigned number.
    const auto presets = static_cast<std::int32_t>(economy.PetProgression.size());
    std::set<std::int32_t> numbers;
    int open = 0;
    for (std::size_t i = 0; i < economy.PetGeneration.size(); ++i) {
        const PetGenerationEconomy& row = economy.PetGeneration[i];
        const std::string at = "PetGeneration/" + std::to_string(i);
        // The order of the tests matters: -1 is taken out first, so the negative test catches -2
        // and below, and only numbers from 0 up enter the set.
        if (row.PetNumber == -1)
            ++open;
        else if (row.PetNumber < 0)
            engine::Log::Error("{}: {}/PetNumber {} is neither a count of pets nor -1", file, at, row.PetNumber);
        else if (!numbers.insert(row.PetNumber).second)
            engine::Log::Error("{}: {}/PetNumber {} repeats", file, at, row.PetNumber);
        if (row.Preset != -1 && (row.Preset < 0 || row.Preset >= presets))
            engine::Log::Error("{}: {}/Preset {} is neither -1 nor one of the {} progressions", file, at, row.Preset, presets);
        // Both results are stored before they are tested, so a bad StartLevel does not hide a bad
        // TargetLevel. Age is checked for its form only.
        const bool start = CheckRange(file, at + "/StartLevel", row.StartLevel);
        const bool target = CheckRange(file, at + "/TargetLevel", row.TargetLevel);
        CheckRange(file, at + "/Age", row.Age);
        // The steps below index both ranges and take the first progression, so they need two
        // well-formed ranges and a progression list that is not empty.
        if (!start || !target || presets == 0) continue;
        // A random preset may be any of them, so the shortest ladder must hold the draws.
        std::size_t ladder = economy.PetProgression.front().LevelTasks.size();
        if (row.Preset == -1)
            for (const auto& p : economy.PetProgression) ladder = std::min(ladder, p.LevelTasks.size());
        else if (row.Preset < presets)
            ladder = economy.PetProgression[static_cast<std::size_t>(row.Preset)].LevelTasks.size();
        const auto levels = static_cast<std::int32_t>(ladder);
        // A start level must stay below the level count, while a target may equal it. With 5
        // levels, StartLevel [0, 5] draws at most 4 and TargetLevel [5, 6] draws 5, so both pass;
        // TargetLevel [5, 7] may draw 6 and is a fault.
        if (HighestDrawn(row.StartLevel) >= levels)
            engine::Log::Error("{}: {}/StartLevel may draw level {}, which the preset's {} levels lack", file, at,
                               HighestDrawn(row.StartLevel), levels);
        if (HighestDrawn(row.TargetLevel) > levels)
            engine::Log::Error("{}: {}/TargetLevel may draw {}, above the preset's {} levels", file, at,
                               HighestDrawn(row.TargetLevel), levels);
        // The lowest target is held against the highest start, so any pair of draws leaves a level
        // to gain: StartLevel [0, 3] draws up to 2, so TargetLevel must begin at 3 or more.
        if (row.TargetLevel[0] <= HighestDrawn(row.StartLevel))
            engine::Log::Error("{}: {}/TargetLevel starts at {}, not above every start level", file, at, row.TargetLevel[0]);
    }
    // Both counts can be judged only after the loop, once every row has been sorted into scripted
    // or open.
    if (numbers.empty()) engine::Log::Error("{}: PetGeneration has no scripted row", file);
    if (open != 1) engine::Log::Error("{}: PetGeneration has {} open rows (PetNumber -1), not 1", file, open);
}

}  // namespace

void CheckArrivals(const std::string& file, const LocationEconomy& economy) {
    CheckLadder(file, economy);
    CheckWaitTime(file, economy);
    CheckGeneration(file, economy);
}

}  // namespace content
