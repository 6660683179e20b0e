/*
 * Measures what a cat costs to draw and pictures the cats in their looks and poses. The entrance
 * is counted first without cats, twenty of them are then placed around it, and the same view is
 * counted again; the difference divided by the number of cats is the figure held under 450. The
 * camera, the window, the error list and the picture writing come from LocationScenery, whose
 * Build has to run before anything else here.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClasses.h"
#include "engine/animation/Animator.h"
#include "engine/core/Json.h"
#include "game/assembly/SettingsLinker.h"
#include "game/characters/pets/PetCharacterView.h"
#include "game/characters/views/CharacterViewClasses.h"
#include "game/presentation/audio/AudioClasses.h"
#include "LocationScenery.h"

namespace {

using namespace scenery;

// Every cat look and every pose at the first location's entrance, at both phone sizes: each cat
// keeps to its share of the frame's triangles, and the line-up is written beside the build.
class CatLineUp : public LocationScenery, public ::testing::WithParamInterface<platform::Size> {
protected:
    GameObject* Cat(const Tessarn::PetsVisualSettings& looks, int look, const glm::vec3& at, const char* pose) {
        GameObject* cat = library->Instantiate("Prefabs/Characters/Pets/PetCharacterView", *scene);
        cat->GetTransform().SetPosition(at);
        cat->GetTransform().SetEulerAngles({0, 200, 0});
        cat->GetComponent<Tessarn::PetCharacterView>()->SetVisual(looks, look);
        // A leading '!' marks a trigger and is skipped before the name is passed on, so "!Happy"
        // sets the trigger "Happy". Other text names a flag to switch on, and an empty pose sets
        // nothing.
        if (pose[0] == '!')
            cat->GetComponent<Animator>()->SetTrigger(pose + 1);
        else if (pose[0])
            cat->GetComponent<Animator>()->SetBool(pose, true);
        return cat;
    }
};

TEST_P(CatLineUp, EveryLookAndPoseKeepsToItsBudget) {
    Build(GetParam(), "Location1");
    engine::RegisterAnimationClasses(app->Classes());
    Tessarn::RegisterAudioClasses(app->Classes());
    Tessarn::RegisterCharacterViewClasses(app->Classes());
    if (!renderer->IsAvailable()) GTEST_SKIP() << "no GL";
    Tessarn::SettingsLinker settings;
    ASSERT_TRUE(engine::FromJsonFile(std::string(SHELTER_ASSETS_DIR) + "/SettingsLinker.json", settings));
    const auto& looks = settings.PetsVisualSettings;
    ASSERT_EQ(looks.CatsParams.size(), 12u);
    const glm::vec3 centre = PositionOf("CameraTargets/Enter_Point");
    LookAt(centre, kEnterZoom);
    // Has to be read before the first cat exists, and with the target and zoom used again below,
    // so that the scenery cancels out of the difference.
    const std::size_t bare = renderer->Stats().Triangles;

    const std::pair<const char*, const char*> poses[] = {{"", "Idle"},          {"IsMoving", "Walk"},
                                                         {"IsSleeping", "Sleep"}, {"IsEating", "Eat"},
                                                         {"IsPlaying", "Play"},  {"IsUsingToilet", "Toilet"},
                                                         {"!Happy", "Happy"},    {"!Angry", "Angry"}};
    int count = 0;
    // Two rows of six: i = 6 gives look 7 and starts the second row, back at x -3 with z at -0.2
    // from the centre.
    for (int i = 0; i < 12; ++i, ++count)
        Cat(looks, i + 1, centre + glm::vec3(-3.0f + 1.2f * (i % 6), 0, -1.5f + 1.3f * (i / 6)), "");
    // Steps of 5 through the 12 looks give eight different ones: 1, 6, 11, 4, 9, 2, 7, 12.
    for (int i = 0; i < 8; ++i, ++count)
        Cat(looks, 1 + (i * 5) % 12, centre + glm::vec3(-4.2f + 1.2f * i, 0, 1.5f), poses[i].first);
    for (int i = 0; i < 20; ++i) app->RunFrame(1.0 / 60, false);
    LookAt(centre, kEnterZoom);
    const std::size_t perCat = (renderer->Stats().Triangles - bare) / count;
    std::printf("cats: %zu triangles a cat at the default zoom\n", perCat);
    RecordProperty("trianglesPerCat", static_cast<int>(perCat));
    EXPECT_LT(perCat, 450u);
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The width in the name keeps the two window sizes from writing over each other's pictures.
    Save(BesideTheBuild("cats_lineup_" + std::to_string(GetParam().Width) + ".png"));
    LookAt(centre + glm::vec3(0, 0, 0.5f), 4.0f);
    Save(BesideTheBuild("cats_closeup_" + std::to_string(GetParam().Width) + ".png"));
    LookAt(centre + glm::vec3(-0.6f, 0, 1.5f), 3.5f);
    Save(BesideTheBuild("cats_poses_" + std::to_string(GetParam().Width) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Portrait, CatLineUp, ::testing::Values(platform::Size{540, 960}, platform::Size{1080, 1920}),
                         [](const auto& info) { return std::to_string(info.param.Width); });

}  // namespace
