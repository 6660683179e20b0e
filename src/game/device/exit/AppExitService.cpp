/*
 * Turns the back key into an exit question and a confirmed question into a quit. The key press
 * only records whether a window could be shown; Update waits for the release and asks one update
 * later through OnExitClicked, which checks the queue once more. A yes in the confirmation window
 * calls OnExitConfirmed.
 */
#include "game/device/exit/AppExitService.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/services/Get.h"
#include "game/presentation/input/WorldPointer.h"
#include "game/presentation/localization/Lang.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/presentation/windows/generic/ConfirmWindow.h"

namespace Tessarn {

void AppExitService::Init() {
    _popupQueueService = Get::Service<PopupQueueService>();
    auto& app = engine::Application::Current();
    _pointer = &WorldPointer::Of(app);
    if (auto* ui = app.Find<engine::UiSystem>()) ui->Input().Back.Add(engine::Bind<&AppExitService::OnBackKeyDown>(this));
}

void AppExitService::Update(float, float) {
    // Last update's release is read before this update's overwrites it, so a release seen in
    // update 10 is answered in update 11. Swapping these two lines would answer it at once.
    const bool answerRelease = _releaseSeen;
    _releaseSeen = _pointer && _pointer->BackWentUp();
    if (!answerRelease || !_exitOnRelease) return;
    // Cleared before asking, so one press leads to at most one question.
    _exitOnRelease = false;
    OnExitClicked();
}

// Each press overwrites the earlier decision, so a press made while no window can be shown also
// cancels one still waiting.
void AppExitService::OnBackKeyDown() { _exitOnRelease = CanShowNewPopup(); }

void AppExitService::OnExitClicked() {
    if (!CanShowNewPopup()) return;
    ShowExitConfirmation();
}

void AppExitService::OnExitConfirmed() {
    if (!engine::Application::Exists()) return;
    auto& app = engine::Application::Current();
    app.NotifyQuit();
    app.RequestQuit();
}

// A missing queue counts as no, which keeps the question from being asked.
bool AppExitService::CanShowNewPopup() const {
    auto* queue = _popupQueueService.TryGet();
    return queue && queue->CanShowNewPopup();
}

void AppExitService::ShowExitConfirmation() {
    auto* manager = PopupSystem::PopupManager::Instance();
    if (!manager) {
        engine::Log::Warning("[Device] no window manager: the exit question is not asked");
        return;
    }
    PopupSystem::ConfirmWindowArgs args;
    args.Title = Lang::Get(kTitleKey, ESheet::Interface);
    args.Description = Lang::Get(kDescriptionKey, ESheet::Interface);
    args.YesButtonText = Lang::Get(kYesKey, ESheet::Common);
    args.NoButtonText = Lang::Get(kNoKey, ESheet::Common);
    args.ConfirmAction = engine::Bind<&AppExitService::OnExitConfirmed>(this);
    manager->ShowPopup(PopupSystem::PopupType::ConfirmWindow, PopupSystem::PopupArgs(args));
}

}  // namespace Tessarn
