#pragma once
#include <string>

namespace platform {

/// How a share sheet ended: the result's name and the target the player chose, if any.
struct ShareResult {
    std::string Result;
    std::string Target;
};

/// What else the device offers: its language, opening addresses, sharing, quitting.
class Device {
public:
    virtual ~Device() = default;
    /// The system language as an English name ("English", "Russian").
    virtual std::string SystemLanguage() const = 0;
    /// Two-letter code of the current culture ("en").
    virtual std::string CultureCode() const = 0;
    /// Opens an http or https address in the browser; anything else is refused with false.
    virtual bool OpenUrl(const std::string& url) = 0;
    /// Offers a subject and a text to the system's share sheet. A device without one (the desktop)
    /// answers "Unavailable" with no target.
    virtual ShareResult Share(const std::string& subject, const std::string& text) {
        (void)subject, (void)text;
        return {"Unavailable", {}};
    }
    /// Shows a notification now through the system's notification service, replacing the one shown
    /// under the same id. A device without such a service only logs it.
    virtual void ShowNotification(int id, const std::string& title, const std::string& text);
    /// Takes back the notification shown under `id`, if it is still on screen.
    virtual void WithdrawNotification(int id) { (void)id; }
    /// Puts a text on the system clipboard; false when the device has none or refuses it.
    virtual bool CopyToClipboard(const std::string& text) {
        (void)text;
        return false;
    }
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
};

/// True for an http:// or https:// address with a host and no spaces or control characters: the
/// only kind that OpenUrl hands on.
bool IsWebAddress(const std::string& url);
/// True for an https:// address that IsWebAddress accepts: the only kind the game's own links
/// (privacy policy, community, FAQ, store page) open.
bool IsSecureWebAddress(const std::string& url);

}  // namespace platform
