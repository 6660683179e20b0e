/*
 * Opens the support card and the FAQ page, and turns reported unread counts into a flag. The three
 * report callbacks all pass through OnCount, which sets IsReceiveUnreadMessage; the support badge
 * listens to that value.
 */
#include "game/device/support/SupportService.h"

#include <charconv>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/device/support/SupportWindow.h"
#include "game/framework/config/GameplaySettings.h"
#include "game/framework/services/Get.h"
#include "game/presentation/windows/PopupManager.h"
#include "platform/Platform.h"

namespace Tessarn {

void SupportService::Init() { engine::Log::Info("[Support] no support desk in this build; the support card stands in for it"); }

void SupportService::ShowConversation() {
    if (auto* manager = PopupSystem::PopupManager::Instance()) manager->ShowPopup(PopupSystem::PopupType::SupportWindow);
}

void SupportService::ShowFAQ() {
    const std::string address = FaqAddress();
    // Empty covers both an unset address and one that FaqAddress rejected.
    if (address.empty() || !engine::Application::Exists()) return;
    if (auto* device = engine::Application::Current().Device().System.get()) device->OpenUrl(address);
}

std::string SupportService::FaqAddress() {
    const auto* gameplay = Get::Gameplay();
    const std::string address = gameplay ? gameplay->SupportFaqUrl : std::string();
    if (address.empty() || platform::IsSecureWebAddress(address)) return address;
    engine::Log::Warning("[Support] SettingsLinker Gameplay.SupportFaqUrl \"{}\" is not an https address; not opened", address);
    return {};
}

void SupportService::OnCount(std::string_view count) {
    engine::Log::Info("[Support] unread count: {}", count);
    int value = 0;
    // Works on the view's bounds, so the text needs no terminating zero. Parsing must also reach
    // the end: "12" is accepted, while "12a" stops at the "a" and is refused, as are an empty text
    // and a number too large for int.
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), value);
    if (error != std::errc() || end != count.data() + count.size()) {
        engine::Log::Warning("[Support] the support desk's count \"{}\" is not a whole number; the badge keeps its state", count);
        return;
    }
    // Each valid report replaces the last, so a count of 0 clears the flag.
    IsReceiveUnreadMessage = value > 0;
}

void RegisterSupportClasses(engine::ClassRegistry& classes) {
    classes.Add<SupportService>();
    classes.Add<PopupSystem::SupportWindow>();
}

}  // namespace Tessarn
