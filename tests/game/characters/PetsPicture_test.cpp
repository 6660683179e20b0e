/*
 * Draws six cats with their props and world widgets at the location's entrance, then a single cat
 * asleep in a bed, and checks widget states and body heights beside saving the pictures. The base
 * fixture supplies the origins, views, places and widget container, while MakeView tells it how to
 * build one cat. Each test gives a view its visual and its origin, then steers the cat through
 * that origin and the place it refers to. Frames are drawn between these changes and the checks.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/Json.h"
#include "engine/scene/GameObject.h"
#include "game/assembly/SettingsLinker.h"
#include "game/characters/pets/PetCharacterView.h"
#include "game/characters/views/PetCharacterWorldWidget.h"
#include "support/CharacterPicture.h"

namespace {

using namespace Tessarn;

// Cats at the first location's entrance with the props of the places they use and their world
// widgets: a use in progress, the upgrade and adoption marks and a task just raised.
class PetsPicture : public support::CharacterPicture<PetCharacterView, PetCharacterViewOrigin, 6> {
protected:
    // Returns null if the prefab cannot be instantiated. The index is ignored, since the cats get
    // their different looks later, in SetVisual.
    PetCharacterView* MakeView(engine::TemplateLibrary& templates, engine::Scene& scene, std::size_t) override {
        engine::GameObject* cat = templates.Instantiate("Prefabs/Characters/Pets/PetCharacterView", scene);
        return cat ? cat->GetComponent<PetCharacterView>() : nullptr;
    }

    static constexpr std::size_t kCats = kCount;
    std::array<PetCharacterWorldWidget*, kCats> widgets{};
};

TEST_P(PetsPicture, CatsWithTheirPropsAndWidgets) {
    SettingsLinker settings;
    ASSERT_TRUE(engine::FromJsonFile(std::string(SHELTER_ASSETS_DIR) + "/SettingsLinker.json", settings));
    const glm::vec3 centre = LookAtEntrance(6.0f);

    // Entry i of both arrays describes cat i. An empty prop means none is shown, and an empty pose
    // leaves the cat without a place to use.
    const std::array<const char*, kCats> props = {"Ball", "Yarn", "", "", "", ""};
    const std::array<const char*, kCats> poses = {"IsPlaying", "IsPlaying", "IsEating", "", "IsSleeping", ""};
    for (std::size_t i = 0; i < kCats; ++i) {
        PetCharacterViewOrigin& origin = origins[i];
        origin.Id = static_cast<int>(i);
        // Lays the cats out in two rows of three, 1.4 apart. Cat 4 has column 1 and row 1, so it
        // stands at x offset -1.2 + 1.4 = 0.2 and z offset -1.6 + 1.4 = -0.2.
        origin.Position = centre + glm::vec3(-1.2f + 1.4f * static_cast<float>(i % 3), 0.3f, -1.6f + 1.4f * static_cast<float>(i / 3));
        views[i]->SetVisual(settings.PetsVisualSettings, static_cast<int>(i) * 2 + 1);
        views[i]->SetOrigin(&origin);
        places[i]->InteractPropId = props[i];
        places[i]->InteractAnimationBoolParam = poses[i];
        places[i]->GetTransform().SetEulerAngles({0, 200, 0});
        // The first character of an empty string is its terminator, so cats 3 and 5 get no object
        // and stay free to show their upgrade and adoption marks.
        if (poses[i][0]) origin.CurrentInteractedObject = engine::Ref<InteractableObjectView>(places[i]);
        widgets[i] = dynamic_cast<PetCharacterWorldWidget*>(container->OnCharacterSpawned(views[i]));
        ASSERT_NE(widgets[i], nullptr);
    }
    origins[0].InteractionProgress = 0.35f;
    origins[2].InteractionProgress = 0.8f;
    origins[3].IsReadyForUpgrade = true;
    origins[5].IsReadyForAdoption = true;
    for (int i = 0; i < 40; ++i) Draw();
    // Raised only after the 40 frames above and followed by just 6 more, so the widget is still
    // Animating when its state is read and the picture is saved.
    origins[1].TriggerStatIncreased(0, "+1");
    for (int i = 0; i < 6; ++i) Draw();
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(views[0]->Owner().Find("Props/Ball")->ActiveSelf());
    EXPECT_EQ(widgets[0]->State(), CharacterWorldWidgetState::Interacting);
    EXPECT_EQ(widgets[1]->State(), CharacterWorldWidgetState::Animating);
    EXPECT_EQ(widgets[3]->State(), CharacterWorldWidgetState::ReadyToUpgrade);
    EXPECT_EQ(widgets[5]->State(), CharacterWorldWidgetState::ReadyToAdopt);
    Save("pets_widgets");
}

// A cat asleep in a bed stands where the pets' walk ends, on the bed's own point, and lies down
// inside its cushion.
TEST_P(PetsPicture, ACatAsleepInABedLiesInItsCushion) {
    SettingsLinker settings;
    ASSERT_TRUE(engine::FromJsonFile(std::string(SHELTER_ASSETS_DIR) + "/SettingsLinker.json", settings));
    const glm::vec3 centre = LookAtEntrance(0.8f) + glm::vec3(0.0f, 0.3f, 0.0f);
    camera->LookAt(centre, 45.0f, 40.0f, 50.0f);
    engine::GameObject* bed = library->Instantiate("Props/Places/CatBed", *app->Scenes().Active());
    ASSERT_NE(bed, nullptr);
    // The bed and the place are separate objects, so both are moved to the same point; the cat's
    // origin is put there as well further down.
    bed->GetTransform().SetPosition(centre);
    places[0]->GetTransform().SetPosition(centre);
    places[0]->GetTransform().SetEulerAngles({0, 200, 0});
    places[0]->InteractAnimationBoolParam = "IsSleeping";
    // Switches off the other five cats, which this picture does not use.
    for (std::size_t i = 1; i < kCats; ++i) views[i]->Owner().SetActive(false);
    origins[0].Position = centre;
    views[0]->SetVisual(settings.PetsVisualSettings, 1);
    views[0]->SetOrigin(&origins[0]);
    origins[0].CurrentInteractedObject = engine::Ref<InteractableObjectView>(places[0]);
    origins[0].IsSleeping = true;
    for (int i = 0; i < 60; ++i) Draw();
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Lying inside: the body's middle below the cushion's top, the head not raised over its rim.
    const float cushionTop = bed->Find("Cushion")->GetTransform().Position().y + 0.12f;
    // With the cushion at height 0.30 its top counts as 0.42, so the body must be below 0.42 and
    // the head below 0.52.
    EXPECT_LT(views[0]->Owner().Find("Body")->GetTransform().Position().y, cushionTop);
    EXPECT_LT(views[0]->Owner().Find("Head")->GetTransform().Position().y, cushionTop + 0.1f);
    Save("cat_in_bed");
}

INSTANTIATE_TEST_SUITE_P(Phone, PetsPicture, ::testing::Values(platform::Size{540, 960}), support::PhoneName);

}  // namespace
