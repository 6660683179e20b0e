#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene3d/CameraComponent.h"
#include "game/assembly/SettingsLinker.h"
#include "game/characters/staff/VolunteerCharacterView.h"
#include "game/characters/staff/VolunteerCharacterWorldWidget.h"
#include "game/characters/views/CharacterWorldWidgetsContainer.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/world/useplaces/InteractableObjectView.h"
#include "support/WorldPicture.h"

namespace {

using namespace Tessarn;

// The nine volunteers at the first location's entrance: standing at their place, cleaning and
// idle, so each look and pose can be told apart, with their widgets: a cleaning's bar and an upgrade mark.
class VolunteersPicture : public support::WorldPicture {
protected:
    void Furnish(engine::TemplateLibrary& templates, engine::Scene& scene) override {
        auto& rig = scene.CreateObject("GameCamera");
        camera = &rig.AddComponent<engine::CameraComponent>();
        rig.AddComponent<GameCamera>().Camera = camera;
        engine::GameObject* canvas = templates.Instantiate("UI/Kit/Canvas", scene);
        auto& widgets = scene.CreateObject("CharacterWidgets");
        widgets.SetParent(canvas);
        widgets.AddComponent<engine::RectTransform>().Fill();
        widgets.SetActive(false);
        container = &widgets.AddComponent<CharacterWorldWidgetsContainer>();
        container->Root = &widgets;
        widgets.SetActive(true);
        SettingsLinker settings;
        ASSERT_TRUE(engine::FromJsonFile(std::string(SHELTER_ASSETS_DIR) + "/SettingsLinker.json", settings));
        const auto& looks = settings.CharacterVisualSettings.Volunteers;
        ASSERT_EQ(looks.size(), kVolunteers);
        for (std::size_t i = 0; i < kVolunteers; ++i) {
            engine::GameObject* person = templates.Instantiate(looks[i].Template, scene);
            ASSERT_NE(person, nullptr) << looks[i].Template;
            views[i] = person->GetComponent<VolunteerCharacterView>();
            ASSERT_NE(views[i], nullptr) << looks[i].Template;
            places[i] = &scene.CreateObject("Place" + std::to_string(i)).AddComponent<InteractableObjectView>();
        }
    }

    static constexpr std::size_t kVolunteers = 9;
    engine::CameraComponent* camera = nullptr;
    CharacterWorldWidgetsContainer* container = nullptr;
    std::array<CharacterWorldWidgetBase*, kVolunteers> widgets{};
    std::array<VolunteerCharacterView*, kVolunteers> views{};
    std::array<InteractableObjectView*, kVolunteers> places{};
    std::array<VolunteerCharacterViewOrigin, kVolunteers> origins;
};

TEST_P(VolunteersPicture, NineVolunteersInTheirPoses) {
    engine::GameObject* entrance = app->Scenes().Active()->Find("Location1/CameraTargets/Enter_Point");
    const glm::vec3 centre = entrance ? entrance->GetTransform().Position() : glm::vec3(0.0f);
    camera->LookAt(centre, 45.0f, 40.0f, 50.0f);
    camera->OrthographicSize = 5.0f;
    for (std::size_t i = 0; i < kVolunteers; ++i) {
        VolunteerCharacterViewOrigin& origin = origins[i];
        origin.Id = static_cast<int>(i);
        origin.Position = centre + glm::vec3(-1.6f + 1.6f * static_cast<float>(i % 3), 0.3f, -1.8f + 1.6f * static_cast<float>(i / 3));
        views[i]->SetOrigin(&origin);
        places[i]->GetTransform().SetEulerAngles({0, 210, 0});
        // Row by row: at the place, cleaning, idle.
        if (i % 3 == 0) origin.CurrentInteractedObject = engine::Ref<InteractableObjectView>(places[i]);
        if (i % 3 == 1) {
            origin.CurrentInteractedObject = engine::Ref<InteractableObjectView>(places[i]);
            origin.InteractionProgress = 0.4f;
        }
        if (i == 8) origin.IsReadyForUpgrade = true;
        widgets[i] = container->OnCharacterSpawned(views[i]);
        ASSERT_NE(widgets[i], nullptr);
    }
    auto state = [&](std::size_t i) { return dynamic_cast<VolunteerCharacterWorldWidget*>(widgets[i])->State(); };
    EXPECT_EQ(state(1), CharacterWorldWidgetState::Interacting);
    EXPECT_EQ(state(0), CharacterWorldWidgetState::Empty);
    EXPECT_EQ(state(8), CharacterWorldWidgetState::ReadyToUpgrade);
    for (int i = 0; i < 45; ++i) Draw();
    EXPECT_TRUE(errors.empty()) << errors.front();
    Save("volunteers_poses");
}

INSTANTIATE_TEST_SUITE_P(Phone, VolunteersPicture, ::testing::Values(platform::Size{540, 960}), support::PhoneName);

}  // namespace
