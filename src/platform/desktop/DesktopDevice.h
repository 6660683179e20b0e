#pragma once
#include <atomic>

#include "platform/Device.h"

namespace platform::desktop {

/// The computer's language from its preferred locales, the browser for addresses, and the quit flag.
class DesktopDevice : public Device {
public:
    DesktopDevice();

    std::string SystemLanguage() const override;
    std::string CultureCode() const override;
    bool OpenUrl(const std::string& url) override;
    void Quit() override;
    bool QuitRequested() const override;

private:
    std::string _culture;
    std::atomic<bool> _quit = false;
};

}  // namespace platform::desktop
