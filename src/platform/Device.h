#pragma once
#include <string>

namespace platform {

/// What else the device offers: its language, opening addresses, quitting.
class Device {
public:
    virtual ~Device() = default;
    /// The system language as an English name ("English", "Russian").
    virtual std::string SystemLanguage() const = 0;
    /// Two-letter code of the current culture ("en").
    virtual std::string CultureCode() const = 0;
    /// Opens an http or https address in the browser; anything else is refused with false.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
};

/// True for an http:// or https:// address with a host and no spaces or control characters: the
/// only kind that OpenUrl hands on.
bool IsWebAddress(const std::string& url);

}  // namespace platform
