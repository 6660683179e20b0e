// Every loader meets a missing file, a truncated one, a value of the wrong type, an unknown key and
// deep nesting: each gives one error line naming the file and the place, and the program goes on.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClasses.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Color.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/SceneRenderer.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/PictureCache.h"
#include "platform/MainThreadQueue.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/simulated/TemporaryDataFolder.h"
#include "sound/SoundRecipe.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"

namespace {

using namespace engine;

/// `depth` lists inside one another, as a hostile file would nest them.
std::string Nested(int depth, const std::string& open = "[", const std::string& close = "]") {
    std::string text;
    // All opening parts come before all closing ones, so a pair such as {"children": [ and ]} adds
    // two levels per step: a depth of 10000 then gives 20000 levels.
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

/// One bad file: what it holds (none: it is missing) and what the one error line must name.
struct BadFile {
    std::string Label;
    // No value means there is no file; an empty string means a file of zero bytes, which is a case
    // of its own for pictures and fonts.
    std::optional<std::string> Text;
    std::vector<std::string> Names;  // the file and the place in it
    bool StillBuilds = false;        // what the file describes is made all the same
};

/// Exactly one error line came, and it names everything it should.
void ExpectOneLineNaming(const support::ErrorLog& log, const BadFile& bad) {
    // Guards the index into Lines below. ASSERT leaves only this helper, so the calling test
    // carries on with its other checks.
    ASSERT_EQ(log.Lines.size(), 1u) << bad.Label << (log.Lines.empty() ? "" : ": " + log.Lines[0]);
    for (const auto& name : bad.Names)
        EXPECT_NE(log.Lines[0].find(name), std::string::npos) << bad.Label << ": " << log.Lines[0];
}

std::string FileBytes(const std::string& path) {
    // Binary mode keeps bytes as they are on each platform, which pictures and fonts need. A file
    // that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// An application over a temporary assets folder with the engine's own components.
class Assets : public ::testing::Test {
protected:
    Assets() {
        // The root has to be set before the Application is built on this device, and the component
        // classes registered before a template names MeshRenderer or Animator.
        device.AssetsRoot = assets.Root();
        app = std::make_unique<Application>(device);
        SceneRenderer::RegisterClasses(*app);
        RegisterAnimationClasses(app->Classes());
        templates = &InstallTemplates(*app);
        scene = std::make_unique<Scene>("Test", 0);
        // The lamp template asks for "coral" by name and would give an error of its own if the
        // palette did not know it.
        Palette::Set("coral", Color::FromHex(0xFF8A70));
    }
    /// Writes the file, or removes it when the case has none, and forgets what was cached.
    void Put(const std::string& path, const std::optional<std::string>& text) {
        // Removing a file that is not there is no error, so this also works for the first case.
        std::filesystem::remove(assets.Root() + "/" + path);
        if (text) assets.Write(path, *text);
        // The tests destroy and collect their object before the next Put, so that nothing still
        // holds on to what the earlier text produced.
        app->Get<Resources>().ReleaseUnused();
    }

    // Members are destroyed from the bottom up: the scene goes before the application, the
    // application before the device it was built on, and the folder last.
    support::AssetFolder assets;
    platform::Platform device;
    std::unique_ptr<Application> app;
    // Points at what InstallTemplates returned; the fixture does not own it and must not delete
    // it.
    TemplateLibrary* templates = nullptr;
    std::unique_ptr<Scene> scene;
};

TEST_F(Assets, TemplatesGiveOneLineAndBuildWhatTheyCan) {
    const std::string lamp =
        R"({"name": "Lamp", "components": {"MeshRenderer": {"shape": "Sphere", "color": "coral"}}})";
    // The line is drawn at parsing: text that is missing, cut off or too deep builds nothing,
    // while a file that parses with one bad field still gives an object. The cut-off lamp keeps 50
    // bytes, so the parser stops at byte 51.
    const std::vector<BadFile> cases = {
        {"missing", std::nullopt, {"assets/Props/Lamp.json", "missing template \"Props/Lamp\""}},
        {"truncated", lamp.substr(0, 50), {"assets/Props/Lamp.json", "byte 51", "not valid JSON"}},
        {"wrong type", R"({"name": "Lamp", "position": {"x": "high"}})",
         {"assets/Props/Lamp.json", "/position/x", "expected a number"}, true},
        {"wrong enumeration", R"({"components": {"MeshRenderer": {"shape": "Teapot"}}})",
         {"assets/Props/Lamp.json", "/components/MeshRenderer/shape", "Teapot"}, true},
        {"unknown key", R"({"components": {"MeshRenderer": {"colour": "coral"}}})",
         {"assets/Props/Lamp.json", "/components/MeshRenderer/colour", "unknown key"}, true},
        {"deep nesting", R"({"name": "Lamp", "children": )" + Nested(10000) + "}",
         {"assets/Props/Lamp.json", "byte", "nested deeper"}},
        {"deep objects", Nested(10000, R"({"children": [)", "]}"), {"assets/Props/Lamp.json", "byte", "nested deeper"}},
    };
    for (const auto& bad : cases) {
        Put("Props/Lamp.json", bad.Text);
        // Created after Put, so it holds only what Instantiate reports.
        support::ErrorLog log;
        GameObject* made = templates->Instantiate("Props/Lamp", *scene);
        ExpectOneLineNaming(log, bad);
        EXPECT_EQ(made != nullptr, bad.StillBuilds) << bad.Label;
        // The object has to be gone before the next case, and Destroy alone does not finish that;
        // CollectDestroyed completes it.
        if (made) made->Destroy();
        scene->CollectDestroyed();
    }
    // The same template name must work once its file is good again, so an earlier failure may not
    // be remembered.
    Put("Props/Lamp.json", lamp);
    support::ErrorLog log;
    ASSERT_NE(templates->Instantiate("Props/Lamp", *scene), nullptr);
    EXPECT_TRUE(log.Lines.empty());
}

TEST_F(Assets, AClipFileThatCannotBeReadLeavesItsStateStillAndSaysWhy) {
    // The state names its clip as "Clips/Wag", which stands for assets/Clips/Wag.json. This file
    // stays good throughout; only the clip changes from case to case.
    assets.Write("Pets/Cat.json", R"({"name": "Cat", "children": [{"name": "Tail"}],
      "components": {"Animator": {"controller": {"states": [{"name": "Wag", "clip": "Clips/Wag"}]}}}})");
    // Moves the tail's x from 0 to 2 within one second, which the last check of this test relies
    // on.
    const std::string good = R"({"length": 1, "curves": [{"path": "Tail", "property": "Position",
      "x": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 2}]}}]})";
    // A missing clip is reported at the place in Cat.json that asks for it, because there is no
    // other file to point to. A clip that exists but is bad is reported under its own name.
    const std::vector<BadFile> cases = {
        {"missing", std::nullopt,
         {"assets/Pets/Cat.json", "/components/Animator/controller/states/0/clip", "unknown asset \"Clips/Wag\""}},
        {"truncated", good.substr(0, 40), {"assets/Clips/Wag.json", "byte", "not valid JSON"}},
        {"wrong type", R"({"length": "long"})", {"assets/Clips/Wag.json", "/length", "expected a number"}},
        {"wrong enumeration", R"({"curves": [{"path": "Tail", "property": "Colour"}]})",
         {"assets/Clips/Wag.json", "/curves/0/property", "Colour"}},
        {"unknown key", R"({"length": 1, "wrap": "Loop"})", {"assets/Clips/Wag.json", "/wrap", "unknown key"}},
        {"deep nesting", R"({"curves": )" + Nested(10000) + "}", {"assets/Clips/Wag.json", "byte", "nested deeper"}},
    };
    for (const auto& bad : cases) {
        Put("Clips/Wag.json", bad.Text);
        support::ErrorLog log;
        GameObject* cat = templates->Instantiate("Pets/Cat", *scene);
        ASSERT_NE(cat, nullptr) << bad.Label;
        ASSERT_NE(cat->GetComponent<Animator>(), nullptr) << bad.Label;
        // Clips are stricter than templates: one wrong or unknown key and the state gets no clip
        // at all, while the cat and its Animator are still made.
        EXPECT_FALSE(cat->GetComponent<Animator>()->Controller->States[0].Clip) << bad.Label;
        // An Animator whose state has no clip must get through several steps without adding a line
        // each time, so the log is checked only after them.
        for (int i = 0; i < 3; ++i) cat->GetComponent<Animator>()->Advance(0.25f);
        ExpectOneLineNaming(log, bad);
        cat->Destroy();
        scene->CollectDestroyed();
    }
    Put("Clips/Wag.json", good);
    support::ErrorLog log;
    GameObject* cat = templates->Instantiate("Pets/Cat", *scene);
    cat->GetComponent<Animator>()->Advance(0.25f);
    cat->GetComponent<Animator>()->Advance(0.25f);
    // Two steps of 0.25 s reach the middle of the one-second clip, where x is halfway from 0 to 2,
    // that is 1; the tolerance of 0.2 leaves some room in how the time is counted.
    EXPECT_NEAR(cat->Find("Tail")->GetTransform().LocalPosition().x, 1.0f, 0.2f);
    EXPECT_TRUE(log.Lines.empty());
}

TEST_F(Assets, ThePaletteKeepsEveryGoodColourAndNamesTheBadOne) {
    const std::vector<BadFile> cases = {
        {"missing", std::nullopt, {"assets/Palette.json", "cannot read"}},
        {"truncated", R"({"coral": "#FF8A70", "mint": "#8)", {"assets/Palette.json", "byte", "not valid JSON"}},
        {"wrong type", R"({"coral": "#FF8A70", "mint": 5})",
         {"assets/Palette.json", "/mint", "expected a #RRGGBB colour"}},
        {"not a colour", R"({"coral": "#FF8A70", "mint": "green"})", {"assets/Palette.json", "/mint", "#RRGGBB"}},
        {"a list", R"(["#FF8A70"])", {"assets/Palette.json", "/", "expected an object"}},
        {"deep nesting", R"({"mint": )" + Nested(10000) + "}", {"assets/Palette.json", "byte", "nested deeper"}},
    };
    for (const auto& bad : cases) {
        Put("Palette.json", bad.Text);
        // The palette is shared by the whole program and the fixture has already put "coral" in
        // it. Without this the check for "coral" would pass even when the file gave nothing.
        Palette::Clear();
        support::ErrorLog log;
        // The result is false as soon as one entry is bad, even where the good entries were kept.
        EXPECT_FALSE(LoadPalette(app->Get<Resources>())) << bad.Label;
        ExpectOneLineNaming(log, bad);
        EXPECT_FALSE(Palette::Find("mint")) << bad.Label;
        // Only these two cases parse as an object. The truncated file also holds a complete
        // "coral" entry, but text that does not parse gives no colours at all.
        const bool coralWasWhole = bad.Label == "wrong type" || bad.Label == "not a colour";
        EXPECT_EQ(static_cast<bool>(Palette::Find("coral")), coralWasWhole) << bad.Label;
    }
}

/// Pictures and fonts read by the interface from an assets folder.
class MediaFiles : public ::testing::Test {
protected:
    MediaFiles() {
        // Saving the PNG does not create folders, so this one must exist first.
        std::filesystem::create_directories(assets.Root() + "/Icons");
        // A real picture to damage: 64 x 64 of coral.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 138, 112, 255));
        IMG_SavePNG(surface, (assets.Root() + "/Icons/coin.png").c_str());
        SDL_FreeSurface(surface);
        // The tests cut and alter copies of these bytes in memory, so coin.png on disk stays whole
        // for the last check of the picture test.
        png = FileBytes(assets.Root() + "/Icons/coin.png");
        // A real font from the game's assets, needed so that the truncated case starts like a
        // proper font file.
        font = FileBytes(std::string(SHELTER_ASSETS_DIR) + "/Fonts/Quicksand-Bold.ttf");
    }
    support::AssetFolder assets;
    std::string png, font;
};

TEST_F(MediaFiles, PicturesThatCannotBeDrawnAreOneLineAndAPlaceholder) {
    const std::string svgHead = "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48'>";
    std::string hugePng = png;  // the header claims 30000 x 30000
    // In a PNG the signature, the chunk length and the chunk type take 16 bytes, then width and
    // height follow as four bytes each, highest byte first: 00 00 75 30 is 30000. The explicit
    // length 4 is needed because the text starts with zero bytes. The chunk's checksum is not
    // renewed, so the size must be read from the header before a decoder that checks it turns the
    // file down.
    for (int at : {16, 20}) hugePng.replace(at, 4, std::string("\x00\x00\x75\x30", 4));
    std::string deepGroups = svgHead + Nested(10000, "<g>", "</g>") + "</svg>";
    // Each "<g>" is 3 characters long, so this places the square behind the first 5000 opening
    // tags, with 5000 groups around it.
    deepGroups.insert(svgHead.size() + 3 * 5000, "<rect width='8' height='8' fill='#FF8A70'/>");
    struct Picture {
        BadFile File;
        std::string Path;
        // Passed as both width and height; 0 is a valid request too, as the load of coin.png at
        // the end shows.
        int Size;
    };
    // The cut-off SVG keeps 40 characters, which end right after the namespace attribute and
    // before width, so the complaint is about a missing size and not about broken markup. The PNG
    // stored as .svg shows that the content is checked as well as the extension.
    const std::vector<Picture> cases = {
        {{"missing", std::nullopt, {"Icons/bolt.svg", "not found"}}, "Icons/bolt.svg", 48},
        {{"truncated png", png.substr(0, png.size() / 2), {"Icons/bolt.png", "cannot read the picture"}},
         "Icons/bolt.png", 0},
        {{"truncated svg", svgHead.substr(0, 40), {"Icons/bolt.svg", "declares no size"}}, "Icons/bolt.svg", 48},
        {{"png named svg", png, {"Icons/bolt.svg", "not an SVG document"}}, "Icons/bolt.svg", 48},
        {{"empty png", "", {"Icons/bolt.png", "cannot read the picture"}}, "Icons/bolt.png", 0},
        {{"text named png", "width=48", {"Icons/bolt.png", "cannot read the picture"}}, "Icons/bolt.png", 0},
        {{"unknown size unit", "<svg xmlns='http://www.w3.org/2000/svg' width='huge' height='huge'/>",
          {"Icons/bolt.svg", "declares no size"}},
         "Icons/bolt.svg", 0},
        {{"too large to draw", "<svg xmlns='http://www.w3.org/2000/svg' width='30000' height='30000'/>",
          {"Icons/bolt.svg", "30000 x 30000"}},
         "Icons/bolt.svg", 0},
        {{"png too large", hugePng, {"Icons/bolt.png", "30000 x 30000"}}, "Icons/bolt.png", 48},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(assets.Root() + "/" + c.Path);
        if (c.File.Text) assets.Write(c.Path, *c.File.Text);
        // A new cache for each case, since all but one of them reuse a path that an earlier case
        // has already tried.
        PictureCache pictures(assets.Root());
        support::ErrorLog log;
        EXPECT_FALSE(pictures.Load(c.Path, c.Size, c.Size)) << c.File.Label;
        // Asking again must fail again without a second line, which the count below confirms.
        EXPECT_FALSE(pictures.Load(c.Path, c.Size, c.Size)) << c.File.Label << ": logged once";
        ExpectOneLineNaming(log, c.File);
    }

    // Nesting does not matter to a picture: ten thousand groups around a square still draw it.
    assets.Write("Icons/deep.svg", deepGroups);
    PictureCache pictures(assets.Root());
    support::ErrorLog log;
    auto deep = pictures.Load("Icons/deep.svg", 48, 48);
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
    ASSERT_TRUE(deep);
    // The undamaged picture loads from the same folder, so the failures above come from the damage
    // and not from the setup.
    EXPECT_TRUE(pictures.Load("Icons/coin.png", 0, 0));
}

TEST_F(MediaFiles, AFontThatCannotBeOpenedIsOneLineAndTextStillMeasures) {
    // The truncated case names only the file, leaving the wording open, as such a font may fail at
    // another point than one that is no font at all.
    const std::vector<BadFile> cases = {
        {"missing", std::nullopt, {"Fonts/Face.ttf", "cannot open the font"}},
        {"truncated", font.substr(0, font.size() / 3), {"Fonts/Face.ttf"}},
        {"empty", "", {"Fonts/Face.ttf", "cannot open the font"}},
        {"a picture", png, {"Fonts/Face.ttf", "cannot open the font"}},
    };
    const std::string path = assets.Root() + "/Fonts/Face.ttf";
    for (const auto& bad : cases) {
        std::filesystem::remove(path);
        if (bad.Text) assets.Write("Fonts/Face.ttf", *bad.Text);
        support::ErrorLog log;
        // Made after the log, so a line written while it is being constructed counts as well.
        FontLibrary fonts(path);
        auto rendered = fonts.Render(34, "Adopt Mittens");
        // Layout still needs a width when there is no font, so Measure has to give more than zero
        // although Render returned nothing.
        EXPECT_GT(fonts.Measure(34, "Adopt Mittens").x, 0) << bad.Label;
        // A second size would be another chance to report the same file; one line for the whole
        // library is the rule.
        fonts.Render(20, "Feed");
        EXPECT_FALSE(rendered) << bad.Label;
        ExpectOneLineNaming(log, bad);
    }
}

// LoadRecipe hands its message back in a string instead of logging it, so the checks are written
// out here and do not use ExpectOneLineNaming. Its places are written as layers[0].notes[0], not
// as paths with slashes.
TEST(SoundRecipes, EachBadRecipeIsOneMessageNamingTheFileAndThePlace) {
    support::AssetFolder folder;
    const std::string good = R"({"layers": [{"wave": "sine", "notes": [{"pitch": "C4"}]}]})";
    // In the deeply nested file the first layer is itself a list, so the complaint is already
    // about layers[0]. The two values of 1e300 are valid JSON numbers but far beyond the accepted
    // range, and each is named by its index in the list.
    const std::vector<BadFile> cases = {
        {"missing", std::nullopt, {"mew.sound.json", "cannot open"}},
        {"truncated", good.substr(0, 30), {"mew.sound.json", "parse error", "line 1"}},
        {"wrong type", R"({"tempo": "fast", "layers": []})", {"mew.sound.json", ".tempo", "expected a number"}},
        {"unknown key", R"({"layers": [{"wave": "sine", "notes": [{"pitch": "C4"}], "volume": 1}]})",
         {"mew.sound.json", "layers[0]", "unknown key 'volume'"}},
        {"deep nesting", R"({"layers": )" + Nested(10000) + "}", {"mew.sound.json", "layers[0]", "expected an object"}},
        {"harmonic out of range", R"({"layers": [{"harmonics": [1, 1e300], "notes": [{"pitch": "C4"}]}]})",
         {"mew.sound.json", "layers[0].harmonics[1]"}},
        {"time out of range", R"({"layers": [{"notes": [{"pitch": "C4", "bend": [[0, 0], [1e300, 1]]}]}]})",
         {"mew.sound.json", "layers[0].notes[0].bend[1]"}},
    };
    const std::string path = folder.Root() + "/mew.sound.json";
    for (const auto& bad : cases) {
        std::filesystem::remove(path);
        if (bad.Text) folder.Write("mew.sound.json", *bad.Text);
        // Fresh for each case, so a message from the previous recipe cannot satisfy the checks.
        std::string error;
        EXPECT_FALSE(sound::LoadRecipe(path, error)) << bad.Label;
        EXPECT_EQ(error.find('\n'), std::string::npos) << bad.Label << ": " << error;
        for (const auto& name : bad.Names) EXPECT_NE(error.find(name), std::string::npos) << bad.Label << ": " << error;
    }
}

TEST(Preferences, ADamagedFileIsOneLineAndTheGameGoesOnWithTheRest) {
    // Declared before the folder that is given it, so it is destroyed after it.
    platform::MainThreadQueue mainThread;
    platform::simulated::TemporaryDataFolder folder(mainThread);
    // Each case here has a text, which the unchecked *bad.Text below depends on; the missing file
    // is tested separately at the end. The cut-off text has 24 characters, so its error is at
    // column 25.
    const std::vector<BadFile> cases = {
        {"truncated", R"({"music": 3, "name": "Mi)", {"preferences.json", "line 1, column 25"}},
        {"wrong type", R"({"music": 3, "name": ["Mira"]})", {"preferences.json", "\"name\"", "array"}},
        {"a list", R"([{"music": 3}])", {"preferences.json", "array, not an object"}},
        {"deep nesting", R"({"music": 3, "name": )" + Nested(10000) + "}", {"preferences.json", "\"name\""}},
        {"deep at the top", Nested(10000), {"preferences.json", "array, not an object"}},
        {"deep objects", Nested(10000, R"({"a": [)", "]}"), {"preferences.json", "\"a\""}},
    };
    for (const auto& bad : cases) {
        ASSERT_TRUE(folder.ReplaceNow(platform::Preferences::FileName, *bad.Text));
        // The constructor reads the file, so the log must exist before prefs does.
        support::ErrorLog log;
        platform::Preferences prefs(folder);
        ExpectOneLineNaming(log, bad);
        // No case leaves a usable name behind, not even the one cut off in the middle of "Mi".
        EXPECT_FALSE(prefs.HasKey("name")) << bad.Label;
        // After a damaged file the preferences can still be written and read back.
        prefs.SetString("name", "Mira");
        EXPECT_EQ(prefs.GetString("name"), "Mira");
        // Finishes pending writes now, so that nothing saved by this case can land on the file the
        // next one puts in place.
        folder.Flush();
    }
    // The first run has no file at all: that is no error.
    std::filesystem::remove(folder.Path() + "/" + platform::Preferences::FileName);
    support::ErrorLog log;
    platform::Preferences prefs(folder);
    EXPECT_TRUE(log.Lines.empty());
    // Several damaged files held "music": 3, so getting the fallback 7 shows that nothing of them
    // is left.
    EXPECT_EQ(prefs.GetInt("music", 7), 7);
}

}  // namespace
