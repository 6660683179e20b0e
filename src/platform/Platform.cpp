/*
 * Small helpers shared by the platform code: checks on file names and web addresses that look only
 * at the text and touch neither disk nor network, and a device notification that is only logged.
 */
#include "platform/Platform.h"

#include <spdlog/spdlog.h>

#include <cctype>
#include <string_view>

namespace platform {

Platform::Platform() = default;
Platform::~Platform() = default;
Platform::Platform(Platform&&) noexcept = default;
Platform& Platform::operator=(Platform&&) noexcept = default;

// ReportFile joins such a name to its folder with a slash, so a separator of either style would
// point into another folder. "a..b" passes; ".." alone does not.
bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

namespace {
bool StartsWithScheme(const std::string& url, std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}
}  // namespace

void Device::ShowNotification(int id, const std::string& title, const std::string& text) {
    spdlog::info("[Notifications] {} \"{}\": {} (no notification service; only logged)", id, title, text);
}

bool IsWebAddress(const std::string& url) {
    if (!StartsWithScheme(url, "http://") && !StartsWithScheme(url, "https://")) return false;
    // Spaces, control characters and DEL fail; the unsigned cast lets UTF-8 bytes of 0x80 and
    // above through.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f') return false;
    return true;
}

bool IsSecureWebAddress(const std::string& url) { return StartsWithScheme(url, "https://") && IsWebAddress(url); }

}  // namespace platform
