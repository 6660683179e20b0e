/*
 * Puts nine volunteers in three rows of three at the entrance, checks the widget state of three of
 * them, draws and saves a picture. MakeView supplies the view for each index out of the shipped
 * visual settings. The test body then drives a view only through its origin: place, progress and
 * upgrade flag are set first, and the container is asked for the widget afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/Json.h"
#include "engine/scene/GameObject.h"
#include "game/assembly/SettingsLinker.h"
#include "game/characters/staff/VolunteerCharacterView.h"
#include "game/characters/staff/VolunteerCharacterWorldWidget.h"
#include "support/CharacterPicture.h"

namespace {

using namespace Tessarn;

// The nine volunteers at the first location's entrance: standing at their place, cleaning and
// idle, so each look and pose can be told apart, with their widgets: a cleaning's bar and an upgrade mark.
class VolunteersPicture : public support::CharacterPicture<VolunteerCharacterView, VolunteerCharacterViewOrigin, 9> {
protected:
    VolunteerCharacterView* MakeView(engine::TemplateLibrary& templates, engine::Scene& scene, std::size_t i) override {
        // The settings are read once, for index 0, and kept in the member, so index 0 has to be
        // made before the others.
        if (i == 0 && !engine::FromJsonFile(std::string(SHELTER_ASSETS_DIR) + "/SettingsLinker.json", settings)) return nullptr;
        const auto& looks = settings.CharacterVisualSettings.Volunteers;
        // Checked before `looks[i]` is indexed; a tenth look fails as well, because the picture
        // would not show it.
        if (looks.size() != kVolunteers) {
            ADD_FAILURE() << looks.size() << " volunteer looks";
            return nullptr;
        }
        engine::GameObject* person = templates.Instantiate(looks[i].Template, scene);
        return person ? person->GetComponent<VolunteerCharacterView>() : nullptr;
    }

    static constexpr std::size_t kVolunteers = kCount;
    SettingsLinker settings;
    std::array<CharacterWorldWidgetBase*, kVolunteers> widgets{};
};

TEST_P(VolunteersPicture, NineVolunteersInTheirPoses) {
    const glm::vec3 centre = LookAtEntrance(5.0f);
    for (std::size_t i = 0; i < kVolunteers; ++i) {
        VolunteerCharacterViewOrigin& origin = origins[i];
        origin.Id = static_cast<int>(i);
        // The remainder picks the column and the quotient the row: i = 5 stands at x +1.6, z -0.2
        // from the centre.
        origin.Position = centre + glm::vec3(-1.6f + 1.6f * static_cast<float>(i % 3), 0.3f, -1.8f + 1.6f * static_cast<float>(i / 3));
        views[i]->SetOrigin(&origin);
        places[i]->GetTransform().SetEulerAngles({0, 210, 0});
        // Row by row: at the place, cleaning, idle.
        if (i % 3 == 0) origin.CurrentInteractedObject = engine::Ref<InteractableObjectView>(places[i]);
        if (i % 3 == 1) {
            origin.CurrentInteractedObject = engine::Ref<InteractableObjectView>(places[i]);
            origin.InteractionProgress = 0.4f;
        }
        // Index 8 is in the idle column (8 % 3 = 2), so no cleaning bar competes with its mark.
        if (i == 8) origin.IsReadyForUpgrade = true;
        widgets[i] = container->OnCharacterSpawned(views[i]);
        ASSERT_NE(widgets[i], nullptr);
    }
    auto state = [&](std::size_t i) { return dynamic_cast<VolunteerCharacterWorldWidget*>(widgets[i])->State(); };
    EXPECT_EQ(state(1), CharacterWorldWidgetState::Interacting);
    EXPECT_EQ(state(0), CharacterWorldWidgetState::Empty);
    EXPECT_EQ(state(8), CharacterWorldWidgetState::ReadyToUpgrade);
    for (int i = 0; i < 45; ++i) Draw();
    // The streamed `front()` is evaluated only when the check fails, so an empty list is never
    // read.
    EXPECT_TRUE(errors.empty()) << errors.front();
    Save("volunteers_poses");
}

INSTANTIATE_TEST_SUITE_P(Phone, VolunteersPicture, ::testing::Values(platform::Size{540, 960}), support::PhoneName);

}  // namespace
