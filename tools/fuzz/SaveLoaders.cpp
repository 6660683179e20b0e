/*
 * Feeds the same bytes to two independent loaders, one for progress and one for statistics. Bytes
 * that a loader refuses are simply passed over. Progress that does read is filled in, validated
 * and migrated first, and both kinds must then survive being written and read again, or the
 * process aborts so that the fuzzer records the input.
 */
#include "SaveLoaders.h"

#include <cstdlib>

#include "engine/core/Json.h"
#include "game/progress/GeneralStatistic.h"
#include "game/progress/ProgressMigrations.h"
#include "game/progress/ProgressStore.h"
#include "game/progress/SaveFile.h"

namespace Tessarn {

namespace {

// False means the text was refused. The using line lets the call find the engine's Serialize as
// well as overloads declared beside T.
template <class T>
bool Read(std::string_view text, T& value) {
    return SaveFile::ReadText(text, "fuzz.bin", [&](engine::Archive& a) {
        using engine::Serialize;
        Serialize(a, value);
    });
}

// What was read must write and read back to the same text.
template <class T>
void RoundTrip(const T& value) {
    // The two texts are compared, not the two values, so T needs no equality operator.
    std::string written = engine::ToJson(value, engine::JsonOptions::Save());
    T again;
    if (!Read(written, again) || engine::ToJson(again, engine::JsonOptions::Save()) != written) std::abort();
}

}  // namespace

void FeedSaveLoaders(std::string_view bytes) {
    PlayerProgressData progress;
    if (Read(bytes, progress)) {
        progress.FillMissingRecords();
        ProgressStore::Validate(progress, 1700000000);
        ProgressMigrations::ValidateAllLocations_02(progress, "0.1.1", nullptr);
        for (auto& [id, location] : progress.Locations) {
            ProgressMigrations::Validate_012(*location, "0.1.1");
            ProgressMigrations::ValidateLocationModel_02(*location, "0.1.1");
        }
        RoundTrip(progress);
    }
    GeneralStatistic statistic;
    if (Read(bytes, statistic)) RoundTrip(statistic);
}

}  // namespace Tessarn
