#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "LocationScenery.h"

namespace {

using namespace scenery;

// The seaside and the mountain shelter as the player sees them: each builds cleanly, every plot
// takes the tap meant for it, and the frame keeps to the budget, pictured by day and by night.
class LaterLocationScenery : public LocationScenery, public ::testing::WithParamInterface<const char*> {
protected:
    void Build() { LocationScenery::Build({540, 960}, GetParam()); }
};

TEST_P(LaterLocationScenery, BuildsCleanlyAndEveryPlotTakesItsTap) {
    Build();
    ASSERT_TRUE(renderer->IsAvailable());
    EXPECT_TRUE(errors.empty()) << errors.front();
    GameObject* buildings = Find("Buildings");
    ASSERT_NE(buildings, nullptr);
    EXPECT_GE(buildings->Children().size(), 12u);
    Physics& physics = *Physics::Find();
    for (GameObject* plot : buildings->Children()) {
        auto hit = physics.Raycast(Ray{plot->GetTransform().Position() + glm::vec3(0, 20, 0), {0, -1, 0}});
        ASSERT_TRUE(hit) << plot->Name();
        EXPECT_EQ(&hit->Hit->Owner(), plot->Find("Hitbox")) << plot->Name();
    }
}

TEST_P(LaterLocationScenery, StaysWithinItsBudgetAndIsPicturedByDayAndNight) {
    Build();
    ASSERT_TRUE(renderer->IsAvailable());
    std::string name = GetParam();
    name[0] = 'l';
    PictureWithinBudget(name);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LaterLocationScenery, ::testing::Values("Location2", "Location3"),
                         [](const auto& info) { return std::string(info.param); });

// Wherever the camera goes, at both sizes the game is laid out for, the ground fills the screen.
class LaterLocationScenerySizes : public LocationScenery,
                           public ::testing::WithParamInterface<std::tuple<const char*, platform::Size>> {};

TEST_P(LaterLocationScenerySizes, TheGroundFillsTheScreenWhereverTheCameraGoes) {
    Build(std::get<1>(GetParam()), std::get<0>(GetParam()));
    ASSERT_TRUE(renderer->IsAvailable());
    ExpectGroundWhereverTheCameraGoes();
}

INSTANTIATE_TEST_SUITE_P(Shipped, LaterLocationScenerySizes,
                         ::testing::Combine(::testing::Values("Location2", "Location3"),
                                            ::testing::Values(platform::Size{540, 960}, platform::Size{1080, 1920})),
                         [](const auto& info) {
                             const platform::Size size = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param)) + "_" + std::to_string(size.Width) + "x" +
                                    std::to_string(size.Height);
                         });

}  // namespace
