/*
 * Checks the cat looks in the shipped settings for repeated ids and indistinguishable colourings,
 * then the lookup by id and its fallback on a small hand-made list. The lookups are compared by
 * address, so they must return the element inside the settings.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "platform/Platform.h"
#include "game/assembly/SettingsLinker.h"
#include "game/characters/pets/PetsVisualSettings.h"
#include "support/ErrorLog.h"

using namespace Tessarn;
using namespace Tessarn::PetVisualParamsExtensions;

namespace {

// The application and its palette are set up before the JSON is read. Failures are reported with
// EXPECT, since ASSERT needs a function that returns void.
SettingsLinker ShippedSettings() {
    platform::Platform device;
    device.AssetsRoot = SHELTER_ASSETS_DIR;
    engine::Application app(device);
    EXPECT_TRUE(engine::LoadPalette(engine::InstallResources(app)));
    SettingsLinker settings;
    EXPECT_TRUE(engine::FromJsonFile(std::string(SHELTER_ASSETS_DIR) + "/SettingsLinker.json", settings));
    return settings;
}

}  // namespace

TEST(PetLooks, ShippedCatLooksAreDistinctAndEveryIdResolvesToItself) {
    support::ErrorLog log;
    const auto settings = ShippedSettings();
    const auto& cats = settings.PetsVisualSettings.CatsParams;
    ASSERT_GE(cats.size(), 10u);
    ASSERT_LE(cats.size(), 16u);
    std::set<int> ids;
    std::set<std::pair<std::string, std::string>> colours;
    for (const auto& cat : cats) {
        EXPECT_TRUE(ids.insert(cat.Id).second) << "repeated look " << cat.Id;
        // The mask id is part of the key: equal colours under masks 1 and 2 count as two looks,
        // while a full match collapses in the set and leaves it smaller than the list.
        colours.insert({cat.MainColor.ToHex(), cat.SecColor.ToHex() + std::to_string(cat.MaskId)});
        EXPECT_EQ(PetVisualParamsById(settings.PetsVisualSettings, cat.Id), &cat);
    }
    EXPECT_EQ(colours.size(), cats.size()) << "two looks that can't be told apart";
    EXPECT_TRUE(log.Lines.empty());
}

TEST(PetLooks, AnUnknownLookShowsTheFirstWithOneLogLine) {
    PetsVisualSettings settings;
    settings.CatsParams = {{.Id = 4, .MaskId = 1}, {.Id = 7, .MaskId = 2}};
    {
        support::ErrorLog log;
        EXPECT_EQ(PetVisualParamsOrFirst(settings, 7), &settings.CatsParams[1]);
        EXPECT_TRUE(log.Lines.empty());
    }
    // None of these is 4 or 7. The log is new for each id, so one line is the total for both
    // lookups together.
    for (int bad : {0, -3, 99}) {
        support::ErrorLog log;
        EXPECT_EQ(PetVisualParamsById(settings, bad), nullptr);
        EXPECT_EQ(PetVisualParamsOrFirst(settings, bad), &settings.CatsParams[0]);
        ASSERT_EQ(log.Lines.size(), 1u);
        EXPECT_NE(log.Lines[0].find(std::to_string(bad)), std::string::npos);
    }
    support::ErrorLog log;
    // With an empty list there is no first look to fall back on: the result is null, still with
    // one line.
    EXPECT_EQ(PetVisualParamsOrFirst(PetsVisualSettings{}, 1), nullptr);
    EXPECT_EQ(log.Lines.size(), 1u);
}
