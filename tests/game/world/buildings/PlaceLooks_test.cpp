/*
 * Builds every place look found in the assets folder, and the place effects, in a headless
 * application and checks that they are wired as the game expects. The folder listing supplies the
 * test parameters, so a new JSON file there is tested without touching this code. The fixture
 * registers the component classes, installs the templates and loads an empty scene; each test then
 * instantiates templates into that scene and inspects the resulting objects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/Mesh.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "engine/ui/Label.h"
#include "engine/scene3d/SceneRenderer.h"
#include "engine/ui/RegisterUiClasses.h"
#include "game/presentation/lighting/LightingClasses.h"
#include "game/presentation/widgets/WorldAnchoredWidget.h"
#include "game/presentation/lighting/VfxView.h"
#include "game/presentation/views/TemplatePath.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/ErrorLog.h"

namespace {

// A place look is drawn many times in a full location, beside the cats on their own budget.
constexpr std::size_t kCleanLookTriangles = 600;

// Runs while the parameterised tests are being registered, before any fixture exists, so it reads
// the folder directly instead of going through the engine's resources. The directory iterator
// gives no fixed order, so nothing may depend on which look comes first.
std::vector<std::string> EveryPlaceLook() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(SHELTER_ASSETS_DIR) + "/Props/Places"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    return names;
}

// The shipped use-place looks, each instanced as a building template instances it.
class PlaceLooks : public ::testing::TestWithParam<std::string> {
protected:
    PlaceLooks() {
        platform::simulated::Options options;
        options.WithGraphics = false;
        options.AssetsRoot = SHELTER_ASSETS_DIR;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
        // The component classes are registered before a template is instantiated, so the templates
        // can name meshes, labels, lighting views and anchored widgets.
        engine::SceneRenderer::RegisterClasses(*app);
        engine::RegisterUiClasses(app->Classes());
        Tessarn::RegisterLightingClasses(app->Classes());
        app->Classes().Add<Tessarn::WorldAnchoredWidget>();
        templates = &engine::InstallTemplates(*app);
        engine::LoadPalette(app->Get<engine::Resources>());
        app->Scenes().Register("Yard", 0, [](engine::Scene&) {});
        scene = app->Scenes().Load("Yard");
    }

    // Declared before the application, which is built on its device: members are destroyed in
    // reverse order, so the application goes first.
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    engine::Scene* scene = nullptr;
    engine::TemplateLibrary* templates = nullptr;
};

std::vector<engine::MeshRenderer*> Renderers(engine::GameObject& root, bool includeHidden) {
    std::vector<engine::MeshRenderer*> renderers;
    root.GetComponentsInChildren(renderers, includeHidden);
    return renderers;
}

// Showing the dirty look must neither re-merge the still world nor redraw the shadow map, and a
// clean place shows none of it.
TEST_P(PlaceLooks, BuildCleanlyWithAHiddenMovableDirtyLook) {
    // Created ahead of Instantiate so that errors raised during the build land in it.
    support::ErrorLog log;
    engine::GameObject* look = templates->Instantiate("Props/Places/" + GetParam(), *scene);
    ASSERT_NE(look, nullptr);
    // The streamed part is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();

    engine::GameObject* dirty = look->Find("Dirty");
    ASSERT_NE(dirty, nullptr);
    EXPECT_EQ(dirty->GetTransform().Parent(), &look->GetTransform());
    EXPECT_FALSE(dirty->ActiveSelf());
    // The dirty root is inactive, so its renderers are found only with hidden objects included;
    // without that the list would be empty and the loop would check nothing.
    const auto dirtParts = Renderers(*dirty, true);
    EXPECT_FALSE(dirtParts.empty());
    for (const engine::MeshRenderer* part : dirtParts) {
        EXPECT_FALSE(part->IsStatic()) << part->Owner().Name();
        EXPECT_FALSE(part->CastsShadows()) << part->Owner().Name();
    }

    std::size_t triangles = 0;
    // Hidden parts are left out here, so the dirt doesn't count against the budget of the clean
    // look.
    for (const engine::MeshRenderer* part : Renderers(*look, false)) triangles += part->BuildMesh().TriangleCount();
    EXPECT_LE(triangles, kCleanLookTriangles);
}

// The file stem becomes part of the test name, so a look's file name may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(EveryPlace, PlaceLooks, ::testing::ValuesIn(EveryPlaceLook()),
                         [](const auto& info) { return info.param; });

struct PlaceEffect {
    const char* Path;
    bool Loops;  // shown for as long as the place stays dirty, rather than once
    bool Labelled;  // carries a text, the new pet's name
};

// Borrows the fixture's setup for a plain TEST_F. No parameter is supplied in that case, so
// GetParam must not be called from these tests.
class PlaceEffects : public PlaceLooks {};

TEST_F(PlaceEffects, AreEffectViewsThatLoopOnlyWhileAPlaceIsDirtyAndNameANewPet) {
    const PlaceEffect effects[] = {{Tessarn::TemplatePath::VFX_BrokenInteractable, true, false},
                                   {Tessarn::TemplatePath::VFX_SuccessfulClean, false, false},
                                   {Tessarn::TemplatePath::VFX_PetCheckInn, false, true}};
    for (const PlaceEffect& effect : effects) {
        SCOPED_TRACE(effect.Path);
        support::ErrorLog log;
        engine::GameObject* object = templates->Instantiate(effect.Path, *scene);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
        auto* view = object->GetComponent<Tessarn::VfxView>();
        ASSERT_NE(view, nullptr);
        ASSERT_FALSE(view->ParticleSystems.empty());
        bool loops = false;
        // One continuous emitter is enough to make the whole effect loop, so a one-shot effect
        // must not contain a single one.
        for (const auto& emitter : view->ParticleSystems) loops = loops || emitter->Mode == engine::EmitMode::Continuous;
        EXPECT_EQ(loops, effect.Loops);
        // The search includes inactive children, so a label that is hidden at first still counts.
        EXPECT_EQ(object->GetComponentInChildren<engine::Label>(true) != nullptr, effect.Labelled);
    }
}

}  // namespace
