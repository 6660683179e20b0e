#include "game/progression/tutorial/HintClickService.h"

#include "game/framework/services/Get.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progression/tutorial/HintClickWindow.h"
#include "game/progression/tutorial/TutorialSystem.h"

namespace Tessarn {

void HintClickService::Init() {
    _tutorial = Get::Service<TutorialSystem>();
    SubscribeOnView<EventRegisterHintClickElement>(engine::Bind<&HintClickService::OnRegister>(this));
}

void HintClickService::OnRegister(const EventRegisterHintClickElement& e) {
    // The first element to register an id keeps it; any withdrawal of the id removes it.
    if (e.IsRegistering)
        _registry.try_emplace(e.HintClickId, e.HintClickData);
    else
        _registry.erase(e.HintClickId);
}

void HintClickService::ShowClickHint(const std::string& hintId) {
    if (_tutorial && _tutorial->IsAnyTutorialActive()) return;
    auto found = _registry.find(hintId);
    if (found == _registry.end()) return;
    // A control destroyed without withdrawing its id has nothing left to point at.
    if (!found->second.Element) {
        _registry.erase(found);
        return;
    }
    // A copy: showing may register or withdraw elements.
    const HintClickData data = found->second;
    auto* manager = PopupSystem::PopupManager::Instance();
    if (manager && HintPopup()) manager->ShowPopup(PopupSystem::PopupType::HintClickWindow, PopupSystem::PopupArgs(data));
}

PopupSystem::HintClickWindow* HintClickService::HintPopup() {
    if (!_hintPopup) {
        if (auto* manager = PopupSystem::PopupManager::Instance())
            _hintPopup = engine::Ref<PopupSystem::HintClickWindow>(
                manager->GetPopupByType<PopupSystem::HintClickWindow>(PopupSystem::PopupType::HintClickWindow));
    }
    return _hintPopup.TryGet();
}

}  // namespace Tessarn
