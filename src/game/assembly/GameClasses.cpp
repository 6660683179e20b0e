/*
 * Passes one class registry through the registration function of each game module in turn. The
 * classes themselves are named in those functions, and this is the one list that brings them
 * together.
 */
#include "game/assembly/GameClasses.h"

#include "game/analytics/consent/GDPRWindow.h"
#include "game/analytics/debug/FBAnalyticsWindow.h"
#include "game/analytics/outlets/FacebookLogoutWindow.h"
#include "game/assembly/GameLaunch.h"
#include "game/characters/views/CharacterViewClasses.h"
#include "game/device/DeviceServices.h"
#include "game/framework/pools/PoolClasses.h"
#include "game/framework/utils/UtilsClasses.h"
#include "game/presentation/audio/AudioClasses.h"
#include "game/presentation/camera/CameraClasses.h"
#include "game/presentation/debug/DebugTools.h"
#include "game/presentation/input/InputClasses.h"
#include "game/presentation/lighting/LightingClasses.h"
#include "game/presentation/localization/LocalizedText.h"
#include "game/presentation/views/ViewClasses.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/progression/tutorial/TutorialClasses.h"
#include "game/world/locations/LocationClasses.h"

namespace Tessarn {

// Has to run before LaunchGame loads the first scene, because the classes that scenes name must be
// registered by then. A new module with scene components needs its own call here.
void RegisterGameClasses(engine::ClassRegistry& registry) {
    RegisterPoolClasses(registry);
    RegisterUtilsClasses(registry);
    RegisterLocalizationClasses(registry);
    RegisterTutorialClasses(registry);
    RegisterDebugClasses(registry);
    // The scenes' components, from the start-up to the location.
    RegisterBootClasses(registry);
    RegisterConsentClasses(registry);
    RegisterCameraClasses(registry);
    RegisterInputClasses(registry);
    RegisterLightingClasses(registry);
    RegisterLocationClasses(registry);
    RegisterCharacterViewClasses(registry);
    RegisterViewClasses(registry);
    RegisterAudioClasses(registry);
    RegisterWindowClasses(registry);
    // Adds the logout window and the test sign-in card, which are registered beside their own
    // code.
    RegisterSocialClasses(registry);
    RegisterAnalyticsDebugClasses(registry);
    RegisterDeviceClasses(registry);
}

}  // namespace Tessarn
