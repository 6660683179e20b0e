#pragma once
#include <atomic>
#include <memory>

#include "platform/Device.h"

namespace platform {
class MainThreadQueue;
}

namespace platform::desktop {

class DesktopNotifier;

/// The computer's language from its preferred locales, the browser for addresses, the desktop's
/// notification service, the clipboard and the quit flag.
class DesktopDevice : public Device {
public:
    DesktopDevice(MainThreadQueue& mainThread, std::string applicationName);
    ~DesktopDevice() override;

    std::string SystemLanguage() const override;
    std::string CultureCode() const override;
    bool OpenUrl(const std::string& url) override;
    void ShowNotification(int id, const std::string& title, const std::string& text) override;
    void WithdrawNotification(int id) override;
    bool CopyToClipboard(const std::string& text) override;
    void Quit() override;
    bool QuitRequested() const override;

private:
    std::string _culture;
    std::atomic<bool> _quit = false;
    std::unique_ptr<DesktopNotifier> _notifier;
};

}  // namespace platform::desktop
