#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/services/ServiceLocator.h"

namespace platform {
class MainThreadQueue;
}

namespace Tessarn {

struct SettingsLinker;
struct GameplaySettings;
struct TutorialCommonVars;
struct ViewCommonVars;
class LocalizationUtils;
struct GlobalEconomy;

/// The one access point through which code reaches a service, the settings asset and the few
/// shared objects of the process.
struct Get {
    /// The service made under exactly the class T; nullptr before start-up or when none was made.
    template <class T>
    static T* Service() {
        ServiceLocator* locator = ServiceLocator::Current();
        return locator ? locator->Get<T>() : nullptr;
    }
    /// Every service whose class is T or derives from it, in discovery order.
    template <class T>
    static std::vector<T*> ServicesDerivedFrom() {
        ServiceLocator* locator = ServiceLocator::Current();
        return locator ? locator->GetAllDerivedFrom<T>() : std::vector<T*>{};
    }

    // Defined by the game's assembly, which links every settings record.
    /// The settings asset; nullptr (with a logged error) when it cannot be loaded.
    static SettingsLinker* Settings();
    /// The file the settings asset is read from.
    static std::string SettingsFileName();
    /// The settings asset's gameplay tunables; nullptr when the asset cannot be loaded.
    static GameplaySettings* Gameplay();
    /// The main thread's queue: results from other threads are posted here.
    static platform::MainThreadQueue* UiContext();
    // Defined beside their classes.
    /// Made on first use, one for the application.
    static TutorialCommonVars& TutorialVars();
    static Tessarn::ViewCommonVars& ViewVars();
    static Tessarn::LocalizationUtils& LocalizationUtils();
    /// The global economy file, asked of the economy file cache on every call.
    static engine::Shared<Tessarn::GlobalEconomy> GlobalEconomy();
};

}  // namespace Tessarn
