#include "game/progression/tutorial/TutorialCommonVars.h"

#include <memory>

#include "engine/core/Application.h"
#include "game/framework/services/Get.h"

namespace Tessarn {

TutorialCommonVars& Get::TutorialVars() {
    auto& app = engine::Application::Current();
    if (auto* vars = app.Find<TutorialCommonVars>()) return *vars;
    return app.Install(std::make_unique<TutorialCommonVars>());
}

}  // namespace Tessarn
