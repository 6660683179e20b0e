/*
 * Connects the game to the desktop's language, browser, clipboard and notifications. The language
 * is read once, at construction, and both language getters answer from that stored code.
 * Notifications are passed on to the notifier, while addresses and clipboard text go straight to
 * SDL, whose failures are logged and returned as false.
 */
#include "platform/desktop/DesktopDevice.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <cctype>

#include "platform/desktop/DesktopNotifier.h"

namespace platform::desktop {
namespace {

struct LanguageName {
    const char* Code;
    const char* Name;
};

constexpr LanguageName Languages[] = {
    {"en", "English"}, {"ru", "Russian"},  {"de", "German"},    {"fr", "French"}, {"es", "Spanish"},
    {"it", "Italian"}, {"pt", "Portuguese"}, {"nl", "Dutch"},   {"pl", "Polish"}, {"tr", "Turkish"},
    {"uk", "Ukrainian"}, {"ja", "Japanese"}, {"ko", "Korean"},  {"zh", "Chinese"},
};

/// The first preferred locale's two-letter language, lower case; "en" when the system names none.
std::string PreferredCulture() {
    std::string culture = "en";
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return culture;
    if (locales[0].language) {
        std::string code = locales[0].language;
        // A code shorter than two characters or not starting with two letters leaves "en" in
        // place. The casts to unsigned char are needed because the character functions are
        // undefined for negative values.
        if (code.size() >= 2 && std::isalpha(static_cast<unsigned char>(code[0])) &&
            std::isalpha(static_cast<unsigned char>(code[1]))) {
            culture = {static_cast<char>(std::tolower(static_cast<unsigned char>(code[0]))),
                       static_cast<char>(std::tolower(static_cast<unsigned char>(code[1])))};
        }
    }
    // The list and its strings are SDL's one allocation, so the code had to be copied out before
    // this call.
    SDL_free(locales);
    return culture;
}

}  // namespace

DesktopDevice::DesktopDevice(MainThreadQueue& mainThread, std::string applicationName)
    : _culture(PreferredCulture()), _notifier(std::make_unique<DesktopNotifier>(mainThread, std::move(applicationName))) {}

// Defined here, where DesktopNotifier is a complete type; the header only declares it, and
// unique_ptr could not delete it there.
DesktopDevice::~DesktopDevice() = default;

// A code outside the table falls back to "English", while CultureCode still gives the code itself:
// "sv" yields "English" here and "sv" there.
std::string DesktopDevice::SystemLanguage() const {
    for (const auto& language : Languages)
        if (_culture == language.Code) return language.Name;
    return "English";
}

std::string DesktopDevice::CultureCode() const { return _culture; }

bool DesktopDevice::OpenUrl(const std::string& url) {
    // The check comes first because SDL_OpenURL hands over other schemes too, such as file
    // addresses.
    if (!IsWebAddress(url)) {
        spdlog::warn("[Device] refused to open \"{}\": not an http or https address", url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        spdlog::warn("[Device] cannot open \"{}\": {}", url, SDL_GetError());
        return false;
    }
    return true;
}

void DesktopDevice::ShowNotification(int id, const std::string& title, const std::string& text) {
    _notifier->Show(id, title, text);
}

void DesktopDevice::WithdrawNotification(int id) { _notifier->Withdraw(id); }

bool DesktopDevice::CopyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        spdlog::warn("[Device] cannot put the text on the clipboard: {}", SDL_GetError());
        return false;
    }
    return true;
}

// Only raises the flag, which nothing here lowers again; the shutdown is up to whoever polls
// QuitRequested.
void DesktopDevice::Quit() { _quit = true; }
bool DesktopDevice::QuitRequested() const { return _quit; }

}  // namespace platform::desktop
