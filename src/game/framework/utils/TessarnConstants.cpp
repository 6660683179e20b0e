/*
 * Defines the two shared address settings and joins the quest model's path from the current
 * application's data folder, looked up afresh on each call.
 */
#include "game/framework/utils/TessarnConstants.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "platform/Platform.h"

namespace Tessarn::Utils {

std::string TessarnConstants::DiscordServerUrl;
std::string TessarnConstants::StorePageUrl;

std::string TessarnConstants::QuestModelPath() {
    const std::string folder = engine::Application::Current().Device().Data->Path();
    return (std::filesystem::path(folder) / std::string(_questModelFileName)).string();
}

}  // namespace Tessarn::Utils
