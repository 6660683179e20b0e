#pragma once
#include <glm/vec3.hpp>

#include <array>
#include <cstddef>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene3d/CameraComponent.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/views/CharacterWorldWidgetsContainer.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/world/useplaces/InteractableObjectView.h"
#include "support/WorldPicture.h"

namespace support {

/// `N` characters of one kind over the first location, seen by the game camera, with the world
/// widgets' container on the interface canvas and a use-place for each. A test gives each view
/// its template (`MakeView`), stands its characters by their `origins` and draws.
template <class TView, class TOrigin, std::size_t N>
class CharacterPicture : public WorldPicture {
protected:
    static constexpr std::size_t kCount = N;

    /// The i-th character's view, made in `scene`; none fails the picture.
    virtual TView* MakeView(engine::TemplateLibrary& templates, engine::Scene& scene, std::size_t i) = 0;

    void Furnish(engine::TemplateLibrary& templates, engine::Scene& scene) override {
        library = &templates;
        auto& rig = scene.CreateObject("GameCamera");
        camera = &rig.AddComponent<engine::CameraComponent>();
        rig.AddComponent<Tessarn::GameCamera>().Camera = camera;
        engine::GameObject* canvas = templates.Instantiate("UI/Kit/Canvas", scene);
        auto& widgets = scene.CreateObject("CharacterWidgets");
        widgets.SetParent(canvas);
        widgets.AddComponent<engine::RectTransform>().Fill();
        widgets.SetActive(false);
        container = &widgets.AddComponent<Tessarn::CharacterWorldWidgetsContainer>();
        container->Root = &widgets;
        widgets.SetActive(true);
        for (std::size_t i = 0; i < N; ++i) {
            views[i] = MakeView(templates, scene, i);
            ASSERT_NE(views[i], nullptr) << "view " << i;
            places[i] = &scene.CreateObject("Place" + std::to_string(i)).AddComponent<Tessarn::InteractableObjectView>();
        }
    }

    /// Points the camera down at the first location's entrance, from the game's angle, showing
    /// `size` units; gives the point it looks at.
    glm::vec3 LookAtEntrance(float size) {
        engine::GameObject* entrance = app->Scenes().Active()->Find("Location1/CameraTargets/Enter_Point");
        const glm::vec3 centre = entrance ? entrance->GetTransform().Position() : glm::vec3(0.0f);
        camera->LookAt(centre, 45.0f, 40.0f, 50.0f);
        camera->OrthographicSize = size;
        return centre;
    }

    /// For props a test stands beside its characters.
    engine::TemplateLibrary* library = nullptr;
    engine::CameraComponent* camera = nullptr;
    Tessarn::CharacterWorldWidgetsContainer* container = nullptr;
    std::array<TView*, N> views{};
    std::array<Tessarn::InteractableObjectView*, N> places{};
    std::array<TOrigin, N> origins;
};

}  // namespace support
