/*
 * Widens the location services setup for tests that need a furnished shelter with characters and
 * saved progress. `RegisterShelterScenery` has the shape of the `registerMore` hook of
 * `StartLocationServices`, and `ProgressLocationServices` gives the service rows to pass beside
 * it. The hook leaves out the location classes, because `StartLocationServices` registers those
 * itself before calling it.
 */
#pragma once
#include <vector>

#include "engine/animation/AnimationClasses.h"
#include "engine/core/Application.h"
#include "engine/physics/Physics.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/SceneRenderer.h"
#include "engine/tween/TweenClasses.h"
#include "engine/ui/RegisterUiClasses.h"
#include "game/characters/views/CharacterViewClasses.h"
#include "game/presentation/camera/CameraClasses.h"
#include "game/presentation/lighting/LightingClasses.h"
#include "game/presentation/localization/LocalizedText.h"
#include "game/presentation/views/ViewClasses.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/progress/ProgressServiceFactories.h"
#include "support/LocationServices.h"

namespace support {

/// What a shelter with characters puts on its objects: the scenery, the characters' views and
/// animations, their world widgets and the windows they open.
inline void RegisterShelterScenery(engine::Application& world) {
    engine::Physics::Install(world);
    // Registers the scene classes alone, where `PictureFixture` calls `Install` with a renderer;
    // no renderer is needed here, so this also works on a device without graphics.
    engine::SceneRenderer::RegisterClasses(world);
    engine::RegisterAnimationClasses(world.Classes());
    engine::RegisterTweenClasses(world.Classes());
    Tessarn::RegisterViewClasses(world.Classes());
    Tessarn::RegisterCharacterViewClasses(world.Classes());
    engine::RegisterUiClasses(world.Classes());
    Tessarn::RegisterWindowClasses(world.Classes());
    Tessarn::RegisterLocalizationClasses(world.Classes());
    Tessarn::RegisterCameraClasses(world.Classes());
    Tessarn::RegisterLightingClasses(world.Classes());
    // Follows the registrations, the same order that `StartLocationServices` and `PictureFixture`
    // keep.
    engine::InstallTemplates(world);
    engine::LoadPalette(world.Get<engine::Resources>());
}

/// The location load services with the saved progress and the statistics beside them.
inline std::vector<Tessarn::ServiceRegistration> ProgressLocationServices() {
    // Copies the shared constant rows into a vector, so that adding to them leaves the original
    // table as it was for other tests. The six rows copied and the four added make ten.
    std::vector<Tessarn::ServiceRegistration> services(std::begin(kLocationLoadServices), std::end(kLocationLoadServices));
    services.push_back({"GameStatisticService", {.Priority = 1100}, &Tessarn::MakeGameStatisticService});
    services.push_back({"ProgressSurfingService", {.Priority = 1000}, &Tessarn::MakeProgressSurfingService});
    services.push_back({"ProgressWritingService", {.Priority = 1000}, &Tessarn::MakeProgressWritingService});
    services.push_back({"ProgressStorageService", {}, &Tessarn::MakeProgressStorageService});
    // The rows are returned by value, while `StartLocationServices` takes a span that owns
    // nothing. Passing this call directly as the argument works, as the temporary lives until the
    // whole call ends; a span stored from it would dangle.
    return services;
}

}  // namespace support
