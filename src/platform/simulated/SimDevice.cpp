/*
 * Answers device calls from fields and lists in memory, so that a run can set what the game reads
 * and look up what it asked for.
 */
#include "platform/simulated/SimDevice.h"

#include <spdlog/spdlog.h>

namespace platform::simulated {

std::string SimDevice::SystemLanguage() const { return _language; }
std::string SimDevice::CultureCode() const { return _culture; }

bool SimDevice::OpenUrl(const std::string& url) {
    // Checked before recording, so a refused address leaves only the warning in the log.
    if (!IsWebAddress(url)) {
        spdlog::warn("[Device] refused to open \"{}\": not an http or https address", url);
        return false;
    }
    _openedUrls.push_back(url);
    return true;
}

void SimDevice::ShowNotification(int id, const std::string& title, const std::string& text) {
    spdlog::info("[Notifications] {} \"{}\": {}", id, title, text);
    // Id 7 with the title Ready is kept as "7 Ready"; the text goes to the log alone.
    _shownNotifications.push_back(std::to_string(id) + " " + title);
}

bool SimDevice::CopyToClipboard(const std::string& text) {
    _clipboard = text;
    return true;
}

// Only raises a flag, which stays up until ClearQuit.
void SimDevice::Quit() { _quit = true; }
bool SimDevice::QuitRequested() const { return _quit; }

void SimDevice::SetLanguage(std::string language, std::string cultureCode) {
    _language = std::move(language);
    _culture = std::move(cultureCode);
}

const std::vector<std::string>& SimDevice::OpenedUrls() const { return _openedUrls; }
const std::vector<std::string>& SimDevice::ShownNotifications() const { return _shownNotifications; }
const std::string& SimDevice::Clipboard() const { return _clipboard; }
void SimDevice::ClearQuit() { _quit = false; }

}  // namespace platform::simulated
