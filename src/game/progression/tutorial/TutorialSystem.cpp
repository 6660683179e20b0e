#include "game/progression/tutorial/TutorialSystem.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/framework/config/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/tutorial/TutorialElement.h"
#include "game/progression/tutorial/TutorialEvents.h"

namespace Tessarn {

void TutorialSystem::Init() {
    SubscribeOnView<EventRegisterTutorialElement>(engine::Bind<&TutorialSystem::OnRegisterElement>(this));
}

bool TutorialSystem::IsStartTutorialPassed() const {
    const auto* storage = Get::Service<ProgressStorageService>();
    const SettingsLinker* settings = Get::Settings();
    if (!storage || !settings) return false;
    const auto& completed = storage->ProgressData()->CompletedTutorModules;
    return std::find(completed.begin(), completed.end(), settings->Gameplay.StartModule) != completed.end();
}

void TutorialSystem::OnRegisterElement(const EventRegisterTutorialElement& e) {
    if (e.IsRegistering) {
        _elements[e.TutorialElementType].push_back(e.TutorialElement);
        return;
    }
    auto list = _elements.find(e.TutorialElementType);
    if (list == _elements.end()) return;
    auto& elements = list.value();
    auto found = std::find_if(elements.begin(), elements.end(), [&](const engine::Ref<TutorialElement>& element) {
        return element.Unchecked() == e.TutorialElement.Unchecked();
    });
    if (found != elements.end()) elements.erase(found);
}

TutorialElement* TutorialSystem::GetTutorialElement(TutorialElementType elementType, const std::string& collectionArg) const {
    auto list = _elements.find(elementType);
    if (list == _elements.end()) return nullptr;
    for (const auto& element : list->second) {
        TutorialElement* live = element.TryGet();
        // An element destroyed without disabling first is passed over.
        if (!live) continue;
        if (collectionArg.empty() || live->CollectionArg == collectionArg) return live;
    }
    return nullptr;
}

TutorialElement* TutorialSystem::ForceFindTutorialElement(TutorialElementType elementType,
                                                          const std::string& collectionArg,
                                                          PopupSystem::PopupType window) {
    engine::Log::Error("[Tutorial] Forcing tutorial element search {} {}", engine::EnumName(elementType), collectionArg);
    auto* manager = PopupSystem::PopupManager::Instance();
    if (!manager) return nullptr;
    auto* popup = dynamic_cast<engine::Component*>(&manager->GetPopupByType(window));
    if (!popup) return nullptr;

    const bool anyArgument = std::all_of(collectionArg.begin(), collectionArg.end(),
                                         [](unsigned char ch) { return std::isspace(ch); });
    std::vector<TutorialElement*> elements;
    popup->Owner().GetComponentsInChildren(elements, /*includeInactive=*/true);
    for (TutorialElement* element : elements) {
        if (element->ElementType() != elementType) continue;
        if (!anyArgument && element->CollectionArg != collectionArg) continue;
        element->Owner().SetActive(true);
        return element;
    }
    return nullptr;
}

}  // namespace Tessarn
