#include "game/device/exit/AppExitService.h"

#include "engine/core/Application.h"
#include "engine/ui/UiSystem.h"
#include "game/presentation/input/WorldPointer.h"
#include "platform/Platform.h"

namespace Tessarn {

void AppExitService::Init() {
    auto& app = engine::Application::Current();
    _pointer = &WorldPointer::Of(app);
    if (auto* ui = app.Find<engine::UiSystem>()) ui->Input().Back.Add(engine::Bind<&AppExitService::OnBackKeyDown>(this));
}

void AppExitService::Update(float, float) {
    if (_pointer && _pointer->BackWentUp()) OnBackKeyUp();
}

void AppExitService::OnBackKeyDown() { _exitOnRelease = CanShowNewPopup(); }

void AppExitService::OnBackKeyUp() {
    if (!_exitOnRelease) return;
    _exitOnRelease = false;
    OnExitClicked();
}

void AppExitService::OnExitClicked() {
    if (CanShowNewPopup()) ShowExitConfirmation();
}

void AppExitService::OnExitConfirmed() {
    if (!engine::Application::Exists()) return;
    auto& app = engine::Application::Current();
    app.NotifyQuit();
    app.RequestQuit();
}

bool AppExitService::CanShowNewPopup() const {
    // UNBUILT: PopupQueueService::CanShowNewPopup, with the window manager
    return true;
}

void AppExitService::ShowExitConfirmation() {
    // UNBUILT: the window manager's ConfirmWindow with kTitleKey, kDescriptionKey, kYesKey, kNoKey,
    // OnExitConfirmed as the confirm action and no cancel action
}

}  // namespace Tessarn
