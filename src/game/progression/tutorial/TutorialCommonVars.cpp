/*
 * Gives the running application one shared set of tutorial variables, created the first time it is
 * asked for.
 */
#include "game/progression/tutorial/TutorialCommonVars.h"

#include <memory>

#include "engine/core/Application.h"
#include "game/characters/framework/ICharacter.h"
#include "game/framework/services/Get.h"

namespace Tessarn {

ICharacter* TutorialCommonVars::GetCharacter(const std::string& id) const {
    auto found = CachedCharacters.find(id);
    return found == CachedCharacters.end() ? nullptr : found->second.TryGet();
}

TutorialCommonVars& Get::TutorialVars() {
    auto& app = engine::Application::Current();
    if (auto* vars = app.Find<TutorialCommonVars>()) return *vars;
    // Ownership passes to the application; callers get a reference and must not delete it.
    return app.Install(std::make_unique<TutorialCommonVars>());
}

}  // namespace Tessarn
