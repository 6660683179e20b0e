/*
 * Checks how assets are found, loaded, cached and refused, using small files written to a
 * temporary asset folder. The fixture registers a loader for one kind that counts its runs, which
 * tells a cached result from a fresh load, while data classes are read from JSON through their
 * Describe. Failures come back as empty results plus one log line each, caught by an ErrorLog that
 * is created just before the calls it should watch. The palette tests share static colour state,
 * so they clear it before loading.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/resources/PaletteLoader.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"

namespace {

/// An asset kind with its own loader, as a module would register one.
struct Clip {
    std::string Bytes;
};

struct Building {
    std::string Title;
    int Price = 0;
    // Ties JSON keys to members; LoadData, and Load for this type, fill a Building through these
    // two names without a registered loader.
    static void Describe(engine::ClassBuilder<Building>& c) {
        c.Field<&Building::Title>("title").Field<&Building::Price>("price");
    }
};

class ResourcesTest : public ::testing::Test {
protected:
    // The asset folder is declared before resources, so its root already exists when resources is
    // constructed from it.
    ResourcesTest() : resources(assets.Root()) {
        // Counts every run, failed reads included, so a test can prove that a path was served from
        // the cache or refused before any loader ran.
        resources.RegisterLoader<Clip>(".wav", [this](const engine::AssetSource& source) {
            ++loads;
            std::string bytes;
            if (!engine::ReadTextFile(source.File, bytes)) return engine::Shared<Clip>();
            return engine::MakeShared<Clip>(Clip{bytes});
        });
        assets.Write("Audio/Tap.wav", "tap");
        assets.Write("Audio/Coin.wav", "coin");
        assets.Write("Audio/Deep/Mew.wav", "mew");
        assets.Write("Audio/notes.txt", "not a clip");
        assets.Write("Data/Canteen.json", R"({"title": "Canteen", "price": 250})");
    }
    support::AssetFolder assets;
    engine::Resources resources;
    int loads = 0;
};

TEST_F(ResourcesTest, AssetsAreLoadedOnceAndReleasedWhenNobodyHoldsThem) {
    auto tap = resources.Load<Clip>("Audio/Tap");
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->Bytes, "tap");
    // With or without the extension the path leads to the same cache entry, so the loader does not
    // run again.
    EXPECT_EQ(resources.Load<Clip>("Audio/Tap.wav"), tap);
    EXPECT_EQ(loads, 1);

    { auto coin = resources.Load<Clip>("Audio/Coin"); }
    // The coin's only handle is gone, yet the cache keeps the asset until ReleaseUnused. Loading
    // it again afterwards is therefore the third run: tap, coin, coin.
    EXPECT_EQ(resources.CachedCount(), 2u);
    EXPECT_EQ(resources.ReleaseUnused(), 1u);  // the coin; the tap is still held
    EXPECT_EQ(resources.CachedCount(), 1u);
    resources.Load<Clip>("Audio/Coin");
    EXPECT_EQ(loads, 3);
}

TEST_F(ResourcesTest, LoadAllTakesOneKindUnderAFolderSortedByPath) {
    // Subfolders are searched too, and notes.txt is passed over because its extension is not the
    // one registered for Clip.
    auto clips = resources.LoadAll<Clip>("Audio");
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_EQ(clips[0]->Bytes, "coin");
    EXPECT_EQ(clips[1]->Bytes, "mew");  // Audio/Deep/Mew
    EXPECT_EQ(clips[2]->Bytes, "tap");
    auto buildings = resources.LoadAll<Building>("Data");
    ASSERT_EQ(buildings.size(), 1u);
    EXPECT_EQ(buildings[0]->Price, 250);
}

TEST_F(ResourcesTest, DataClassesAreReadFromJsonAndShared) {
    auto canteen = resources.LoadData<Building>("Data/Canteen");
    ASSERT_TRUE(canteen);
    EXPECT_EQ(canteen->Title, "Canteen");
    // Load and LoadData share one cache entry for a data class.
    EXPECT_EQ(resources.Load<Building>("Data/Canteen"), canteen);

    support::ErrorLog log;
    EXPECT_FALSE(resources.LoadData<Building>("Data/Kennel"));
    EXPECT_FALSE(resources.Load<Clip>("Audio/Purr"));
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"[Data] assets/Data/Kennel.json: cannot read the file",
                                                   "[Data] assets/Audio/Purr.wav: no such asset"}));
}

TEST_F(ResourcesTest, PathsThatLeaveTheAssetsFolderAreRefused) {
    // Covers climbing out directly or midway, absolute paths, backslashes and the empty path. Each
    // is asked for twice, once per loading call, hence two lines in a log that is new for each
    // path.
    for (const char* path : {"../outside", "/etc/passwd", "Audio\\Tap", "Audio/../../outside", "..", ""}) {
        support::ErrorLog log;
        EXPECT_FALSE(resources.Load<Clip>(path)) << path;
        EXPECT_FALSE(resources.LoadData<Building>(path)) << path;
        ASSERT_EQ(log.Lines.size(), 2u) << path;
        EXPECT_EQ(log.Lines[0], std::string("[Data] asset path \"") + path +
                                    "\" refused: it must be a relative path inside the assets folder");
    }
    EXPECT_EQ(loads, 0);
    support::ErrorLog log;
    EXPECT_TRUE(resources.LoadAll<Clip>("../").empty());
    EXPECT_EQ(log.Lines.size(), 1u);
}

TEST(Palette, EveryColourOfTheLookIsLoadedFromTheAssets) {
    engine::Resources resources(SHELTER_ASSETS_DIR);
    engine::Palette::Clear();
    support::ErrorLog log;
    EXPECT_TRUE(engine::LoadPalette(resources));
    EXPECT_TRUE(log.Lines.empty());
    for (const char* name :
         {"grass", "grass2",   "leaf", "leaf2", "path", "road",        "wood",       "bark",  "coral", "pink",
          "sun",   "mint",     "sky",  "lilac", "teal", "steel",       "ginger",     "cream", "lip",   "white",
          "ink",   "quietInk", "go",   "goLip", "tab",  "titlePurple", "titleCoral", "alert"})
        EXPECT_TRUE(engine::Palette::Find(name)) << name;
    EXPECT_EQ(engine::Palette::Find("coral")->ToHex(), "#FF8A70");
    // The part after the slash sets the alpha; 0.5 is exact in a float, so plain equality works.
    EXPECT_EQ(engine::Palette::Parse("cream/0.5")->A, 0.5f);
}

TEST(Palette, AMalformedColourIsOneErrorAndTheOthersLoad) {
    support::AssetFolder assets;
    assets.Write("Palette.json", R"({"coral": "#FF8A70", "mud": "brown"})");
    engine::Resources resources(assets.Root());
    engine::Palette::Clear();
    support::ErrorLog log;
    // The result is false as soon as one colour fails, although the good ones are in the palette.
    EXPECT_FALSE(engine::LoadPalette(resources));
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"[Data] assets/Palette.json: /mud: \"brown\" is not a #RRGGBB colour"}));
    EXPECT_TRUE(engine::Palette::Find("coral"));
}

}  // namespace
