#pragma once
#include <string>
#include <vector>

#include "platform/Device.h"

namespace platform::simulated {

/// A device that records what the game asked of it instead of opening a browser or quitting.
class SimDevice : public Device {
public:
    std::string SystemLanguage() const override;
    std::string CultureCode() const override;
    bool OpenUrl(const std::string& url) override;
    void ShowNotification(int id, const std::string& title, const std::string& text) override;
    bool CopyToClipboard(const std::string& text) override;
    void Quit() override;
    bool QuitRequested() const override;

    void SetLanguage(std::string language, std::string cultureCode);
    /// The addresses OpenUrl accepted, in order.
    const std::vector<std::string>& OpenedUrls() const;
    /// The notifications shown, as "id title", in order.
    const std::vector<std::string>& ShownNotifications() const;
    /// What the clipboard holds.
    const std::string& Clipboard() const;
    /// Clears the quit flag, for a restart on the same device.
    void ClearQuit();

private:
    std::string _language = "English";
    std::string _culture = "en";
    std::vector<std::string> _openedUrls;
    std::vector<std::string> _shownNotifications;
    std::string _clipboard;
    bool _quit = false;
};

}  // namespace platform::simulated
