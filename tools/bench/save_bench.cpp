// Writing and reading a late-game progress on the main thread: 3 locations, 40 buildings, 60 pets
// and 9 cards. Targets: serialising at most 2 ms, reading at most 3 ms.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include "engine/core/Json.h"
#include "game/progress/ProgressStore.h"
#include "game/progress/SaveFile.h"

namespace {

using namespace Tessarn;

// Builds a large, fully repeatable progress, which one benchmark turns into JSON and the other
// reads back from it. Its values follow from the loop indices, so each run handles the same data.
// The building and pet numbers run on across locations, which keeps building keys and pet names
// distinct.
engine::Shared<PlayerProgressData> LateGameProgress() {
    auto progress = ProgressStore::CreateNewProgress(1700000000);
    int building = 0, pet = 0;
    for (int l = 1; l <= 3; ++l) {
        auto location = engine::MakeShared<LocationModel>();
        location->Id = "Location" + std::to_string(l);
        location->SoftCurrency = 123456.75f * static_cast<float>(l);
        location->LastUnixTime = 1700000000 + l;
        location->LocationState = l == 3 ? LocationState::Current : LocationState::CompletedAndLocked;
        // The last location gets one building more, so 13 + 13 + 14 makes 40. Here b restarts in
        // each location, while building keeps counting from 0 to 39.
        for (int b = 0; b < (l == 3 ? 14 : 13); ++b, ++building) {
            auto model = engine::MakeShared<BuildingModel>();
            model->Level = 1 + b % 5;
            // Six upgrades with levels 0 to 5: for b = 2 the keys run from L0_Upgrade_2 to
            // L5_Upgrade_2.
            for (int u = 0; u < 6; ++u) model->Upgrades.insert({"L" + std::to_string(u) + "_Upgrade_" + std::to_string(b), u});
            model->ResearchesEndUnixTime.insert({"Research_" + std::to_string(b), 1700003600});
            location->Buildings.insert({"Building_" + std::to_string(building), model});
            location->Employees.insert({"Building_" + std::to_string(building), b % 4});
        }
        for (int p = 0; p < 20; ++p, ++pet) {
            auto model = engine::MakeShared<PetModel>();
            model->Position = {1.5f * p, 0.0f, -2.25f * p};
            model->Info = engine::MakeShared<PetInfoModel>();
            model->Info->Name = "Biscuit " + std::to_string(pet);
            model->Info->Info1 = "bio_line_" + std::to_string(p);
            model->Info->Info2 = "bio_line_" + std::to_string(p + 1);
            model->Info->Age = 1 + p % 9;
            model->Visual = engine::MakeShared<PetVisualModel>();
            model->Visual->ParamId = p;
            // Levels run from 0 to 8, so they stay below the maximum set on the next line.
            model->Level = p % 9;
            model->MaxLevel = 9;
            model->Tasks.insert({PetTaskType::Food, 0.5f});
            model->Tasks.insert({PetTaskType::Play, 0.25f});
            // Odd pets go to the adopted list and even ones stay, which gives ten of each in a
            // location.
            model->Tasks.insert({PetTaskType::PillRed, 1.0f});
            (p % 2 ? location->AdoptedPets : location->Pets).push_back(model);
        }
        for (int q = 0; q < 12; ++q) {
            // The quest book is used without being created here, unlike a pet's Info and Visual,
            // so LocationModel must provide it.
            location->QuestBookModel->CompletedTasks.push_back("Quest_" + std::to_string(q));
            location->QuestBookModel->QuestStates.insert({"Quest_" + std::to_string(q), RewardItemState::IsClaimed});
        }
        // Id is dereferenced for the key, so it must have been set, as it is at the top of the
        // loop.
        progress->Locations.insert({*location->Id, location});
    }
    for (int c = 1; c <= 9; ++c) {
        auto card = engine::MakeShared<CardModel>();
        card->CardType = static_cast<CardType>(c);
        card->Shards = c * 3;
        card->Level = c % 4;
        // The map named Pets holds the cards, keyed by type. The casts of 1 to 9 give nine
        // different keys, so no insert is dropped as a duplicate.
        progress->Pets.insert({card->CardType, card});
    }
    // Must match the key of the location marked Current above, the third.
    progress->ActiveLocation = "Location3";
    return progress;
}

void SerialiseLateGameProgress(benchmark::State& state) {
    auto progress = LateGameProgress();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The string is created and destroyed within each pass, so its memory cost is part of the
        // time.
        std::string text = engine::ToJson(*progress, engine::JsonOptions::Save());
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SerialiseLateGameProgress)->Unit(benchmark::kMicrosecond);

void ReadLateGameProgress(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    // Written once, off the clock, with the same options as the serialising benchmark, so both
    // handle the same text.
    const std::string text = engine::ToJson(*LateGameProgress(), engine::JsonOptions::Save());
    for (auto _ : state) {
        // A new object for each pass, so that nothing from the previous read is merged into this
        // one; making and destroying it is timed too.
        PlayerProgressData progress;
        bool ok = SaveFile::ReadText(text, "progress.bin", [&](engine::Archive& a) { engine::Serialize(a, progress); });
        if (!ok) state.SkipWithError("the progress did not read back");
        benchmark::DoNotOptimize(progress);
    }
}
BENCHMARK(ReadLateGameProgress)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
