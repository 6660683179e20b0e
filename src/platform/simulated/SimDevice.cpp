#include "platform/simulated/SimDevice.h"

#include <spdlog/spdlog.h>

namespace platform::simulated {

std::string SimDevice::SystemLanguage() const { return _language; }
std::string SimDevice::CultureCode() const { return _culture; }

bool SimDevice::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        spdlog::warn("[Device] refused to open \"{}\": not an http or https address", url);
        return false;
    }
    _openedUrls.push_back(url);
    return true;
}

void SimDevice::Quit() { _quit = true; }
bool SimDevice::QuitRequested() const { return _quit; }

void SimDevice::SetLanguage(std::string language, std::string cultureCode) {
    _language = std::move(language);
    _culture = std::move(cultureCode);
}

const std::vector<std::string>& SimDevice::OpenedUrls() const { return _openedUrls; }
void SimDevice::ClearQuit() { _quit = false; }

}  // namespace platform::simulated
