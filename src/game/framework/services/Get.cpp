#include "game/framework/services/Get.h"

#include <memory>

#include "engine/core/Application.h"
#include "game/assembly/SettingsLinker.h"
#include "game/progression/tutorial/TutorialCommonVars.h"
#include "platform/Platform.h"

namespace Tessarn {

SettingsLinker* Get::Settings() { return ResourceSettingsAsset<SettingsLinker>::Asset(); }

platform::MainThreadQueue* Get::UiContext() {
    if (!engine::Application::Exists()) return nullptr;
    return engine::Application::Current().Device().MainThread.get();
}

TutorialCommonVars& Get::TutorialVars() {
    auto& app = engine::Application::Current();
    if (auto* vars = app.Find<TutorialCommonVars>()) return *vars;
    return app.Install(std::make_unique<TutorialCommonVars>());
}

}  // namespace Tessarn
