#include "game/device/rating/AppRatingService.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/framework/config/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "platform/Platform.h"

namespace Tessarn {

void AppRatingService::JoinDiscord(bool triggerReward) {
    if (triggerReward) DiscordJoined.Invoke();
    const auto* settings = Get::Settings();
    const std::string url = settings ? settings->Gameplay.CommunityChatUrl : std::string();
    if (url.empty()) return;
    if (!platform::IsWebAddress(url)) {
        engine::Log::Warning("[Rating] SettingsLinker Gameplay.CommunityChatUrl \"{}\" is not an http or https address; not opened", url);
        return;
    }
    if (auto* device = engine::Application::Current().Device().System.get()) device->OpenUrl(url);
}

}  // namespace Tessarn
