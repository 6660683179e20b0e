/*
 * Instantiates every listed building template without graphics and drives it through one
 * view-model, from bare plot to open building, construction and top-level upgrades. The same test
 * body runs once for each path, and the path also determines the expected building id and the
 * prefix of the upgrade ids. An error log is open from before the template is built until the last
 * check, so a template passes only if nothing was logged on the way.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/physics/Physics.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/SceneRenderer.h"
#include "game/presentation/camera/CameraClasses.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/views/BuildingHitboxes.h"
#include "game/world/buildings/views/BuildingTierView.h"
#include "game/world/buildings/views/BuildingUpgradeView.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/locations/LocationClasses.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/ErrorLog.h"

namespace {

using namespace Tessarn;

// The shipped building templates, each built as a location builds it and driven through its view-model.
class BuildingTemplates : public ::testing::TestWithParam<std::string> {
protected:
    BuildingTemplates() {
        platform::simulated::Options options;
        // Nothing is drawn, so the checks read scene state such as active flags and surface kinds,
        // not pixels.
        options.WithGraphics = false;
        options.AssetsRoot = SHELTER_ASSETS_DIR;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
        // Physics, renderer, camera and location classes are all set up before the first template
        // is instantiated, since a building template may use components from each of them.
        engine::Physics::Install(*app);
        engine::SceneRenderer::RegisterClasses(*app);
        RegisterCameraClasses(app->Classes());
        RegisterLocationClasses(app->Classes());
        templates = &engine::InstallTemplates(*app);
        engine::LoadPalette(app->Get<engine::Resources>());
        app->Scenes().Register("Yard", 0, [](engine::Scene&) {});
        scene = app->Scenes().Load("Yard");
    }

    // Declared before the application so that it is destroyed after it; the application is built
    // over this platform's device.
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    engine::Scene* scene = nullptr;
    engine::TemplateLibrary* templates = nullptr;
};

// Gives one entry for each reference, in order. A reference whose object is gone counts as not
// shown instead of being dereferenced.
std::vector<bool> Shown(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    std::vector<bool> shown;
    for (const auto& o : objects) shown.push_back(o.IsAlive() && o->ActiveSelf());
    return shown;
}

TEST_P(BuildingTemplates, ShowEveryLevelPlotConstructionAndUpgradeCleanly) {
    // "Location2/Canteen" is the second location's canteen; a bare name is the first location's.
    const std::string& path = GetParam();
    // For "Location2/Canteen" the slash is at index 9, so the name is "Canteen" and the character
    // at index 8 gives the prefix "L2_". Just one character is read, so this works for location
    // numbers up to 9. A bare "Canteen" has no slash and gets "L1_".
    const std::size_t slash = path.find('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string prefix = slash == std::string::npos ? "L1_" : "L" + path.substr(slash - 1, 1) + "_";
    support::ErrorLog log;
    engine::GameObject* object = templates->Instantiate("Prefabs/Buildings/" + path, *scene);
    ASSERT_TRUE(object);
    auto* view = object->GetComponent<BuildingView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->BuildingId, name);
    // The exact sizes are asserted because the code below compares against five flags and indexes
    // Tiers[3], ClosedStateObjects[0] and the like directly.
    ASSERT_EQ(view->States.size(), 5u);
    ASSERT_EQ(view->Tiers.size(), 5u);
    ASSERT_EQ(view->OpenStateObjects.size(), 1u);
    ASSERT_EQ(view->ClosedStateObjects.size(), 1u);
    EXPECT_FALSE(view->Hitboxes.empty());
    EXPECT_TRUE(view->GuestEntrancePoint.IsAlive());
    EXPECT_TRUE(object->GetComponentInChildren<BuildingUnconstructedBuildingHitbox>(true));
    ASSERT_FALSE(view->Upgrades().empty());

    auto origin = engine::MakeShared<BuildingViewOrigin>();
    for (const auto& upgrade : view->Upgrades()) {
        ASSERT_TRUE(upgrade.IsAlive());
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for the prefix.
        EXPECT_EQ(upgrade->Id.rfind(prefix, 0), 0u) << upgrade->Id;
        // An upgrade without states has no look to check, so it gets no level here and is passed
        // over in the later loops as well.
        if (!upgrade->States.empty()) origin->Upgrades.Set(upgrade->Id, 1);
    }
    // The upgrades are already at level 1 when the origin is attached, while its state and
    // building level are still untouched, which is what makes the view a plot.
    view->SetOrigin(origin);
    // A plot: nothing of the building shows.
    EXPECT_EQ(Shown(view->States), std::vector<bool>(5, false));
    EXPECT_TRUE(view->ClosedStateObjects[0]->ActiveSelf());

    origin->State.SetValue(BuildingState::Open);
    origin->CurrentBuildingLevel.SetValue(3);
    // Levels count from 1 and states from 0, so level 3 shows the entry at index 2 and no other.
    EXPECT_EQ(Shown(view->States), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_FALSE(view->ClosedStateObjects[0]->ActiveSelf());
    for (const auto& upgrade : view->Upgrades()) {
        if (!upgrade->States.empty()) {
            EXPECT_EQ(upgrade->CurrentStateIndex(), 0) << upgrade->Id;
        }
    }

    // Level 4 being built: the fourth tier's props stand, see-through over the open building.
    origin->State.SetValue(BuildingState::Constructing);
    origin->IsUnderConstruction.SetValue(true);
    BuildingTierView* tier = view->GetNextTier();
    // The building level is still 3 during construction, so the next tier is the one at index 3.
    ASSERT_EQ(tier, view->Tiers[3].TryGet());
    // An empty list would let the loop below pass without checking a single renderer.
    ASSERT_FALSE(tier->MeshRenderersData.empty());
    for (const auto& data : tier->MeshRenderersData)
        EXPECT_EQ(data.MeshRenderer->Surface(), engine::SurfaceKind::Ghost);
    // Ending the construction must hide the props of every tier, not just those of the fourth.
    origin->IsUnderConstruction.SetValue(false);
    for (const auto& t : view->Tiers)
        for (const auto& prop : t->ConstructionProps) EXPECT_FALSE(prop->ActiveSelf());
    // Every upgrade at its top level shows its last look, and each level its own object: a level
    // that names the one before shows the player no step.
    for (const auto& upgrade : view->Upgrades()) {
        if (upgrade->States.empty()) continue;
        // A set keeps one entry for each distinct object, so three states that name only two
        // objects give 2 against 3 and fail.
        std::set<const engine::GameObject*> looks;
        for (const auto& state : upgrade->States) looks.insert(state.TryGet());
        EXPECT_EQ(looks.size(), upgrade->States.size()) << upgrade->Id;
        // Setting the level to the number of states must select the last index: with 3 states,
        // level 3 gives index 2.
        origin->Upgrades.Set(upgrade->Id, static_cast<std::int32_t>(upgrade->States.size()));
        EXPECT_EQ(upgrade->CurrentStateIndex(), static_cast<int>(upgrade->States.size()) - 1) << upgrade->Id;
    }
    EXPECT_EQ(log.Lines, std::vector<std::string>{});
}

// Three folders times twelve names make 36 paths. The empty folder stands for the first location,
// and every location must have all twelve templates.
std::vector<std::string> EveryLocationsBuildings() {
    std::vector<std::string> paths;
    for (const char* folder : {"", "Location2/", "Location3/"})
        for (const char* name : {"Reception", "Canteen", "Bedroom", "Toilet", "Playground", "Adoption", "Parking", "Vault",
                                 "Energy", "Management", "Exterior1", "Exterior2"})
            paths.push_back(std::string(folder) + name);
    return paths;
}

INSTANTIATE_TEST_SUITE_P(EveryBuilding, BuildingTemplates, ::testing::ValuesIn(EveryLocationsBuildings()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // Test names may not contain a slash, so "Location2/Canteen" becomes
                             // "Location2Canteen". The folder stays in the name because the same
                             // building name occurs in three locations and test names must be
                             // unique.
                             std::string name = info.param;
                             std::erase(name, '/');
                             return name;
                         });

}  // namespace
