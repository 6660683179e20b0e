/*
 * Checks that the locations cache finds a record by its id and takes the following one from the
 * order in which the list was set.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "game/world/locations/LocationsCacheSystem.h"
#include "platform/Platform.h"

namespace {

using Tessarn::LocationInfo;

engine::Shared<LocationInfo> Info(const std::string& id) {
    auto info = engine::MakeShared<LocationInfo>();
    info->Id = id;
    return info;
}

// A null id stands for "no record expected", so one helper serves both the found and the missing
// cases.
void ExpectId(const engine::Shared<LocationInfo>& info, const char* id) {
    if (!id) {
        EXPECT_FALSE(info);
        return;
    }
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Id, id);
}

TEST(LocationsCacheTest, RecordsAreFoundByIdAndFollowListOrder) {
    platform::Platform device;
    engine::Application app{device};
    Tessarn::LocationsCacheSystem cache;
    cache.SetLocations({Info("Location1"), Info("Location2"), Info("Location3")});
    struct Case {
        const char* Id;
        const char* Found;
        const char* Next;
    };
    // The last location is found but has nothing after it, and an unknown id gives null for both
    // lookups instead of falling back to the first record.
    for (const Case& c : {Case{"Location1", "Location1", "Location2"}, Case{"Location2", "Location2", "Location3"},
                          Case{"Location3", "Location3", nullptr}, Case{"Nowhere", nullptr, nullptr}}) {
        SCOPED_TRACE(c.Id);
        ExpectId(cache.GetData(c.Id), c.Found);
        ExpectId(cache.GetLocationNextTo(c.Id), c.Next);
    }
}

}  // namespace
