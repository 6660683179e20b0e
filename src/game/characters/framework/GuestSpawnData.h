#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Reflect.h"

namespace Tessarn {

/// Seconds between arrivals from a fill fraction of the location's quest book on.
struct SpawnRate {
    float LocationProgress = 0;
    std::int32_t SpawnTime = 0;
    static void Describe(engine::ClassBuilder<SpawnRate>& c) {
        c.Field<&SpawnRate::LocationProgress>("LocationProgress").Field<&SpawnRate::SpawnTime>("SpawnTime");
    }
};

/// The arrival rates of one kind of guest, sorted by progress.
struct GuestSpawnData {
    std::int32_t ActorType = 0;
    bool IsMount = false;
    std::vector<SpawnRate> SpawnRates;
    std::int32_t CurrentSpawnRate = 0;

    static void Describe(engine::ClassBuilder<GuestSpawnData>& c) {
        c.Field<&GuestSpawnData::ActorType>("ActorType")
            .Field<&GuestSpawnData::IsMount>("IsMount")
            .Field<&GuestSpawnData::SpawnRates>("SpawnRates")
            .Field<&GuestSpawnData::CurrentSpawnRate>("CurrentSpawnRate");
    }
};

}  // namespace Tessarn
