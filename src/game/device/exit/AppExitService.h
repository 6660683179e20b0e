#pragma once
#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/presentation/localization/LocalizationPair.h"

namespace Tessarn {

class PopupQueueService;
class WorldPointer;

/// Asks for confirmation before the device back key closes the game. The question is asked on the
/// key's release, and only when the key went down while the window queue could show a new window:
/// a press that closed a window, or the exit question itself, never opens the question again.
class AppExitService : public Service {
public:
    static constexpr const char* kTitleKey = TextKey(ESheet::Interface, "ExitGame.Title");
    static constexpr const char* kDescriptionKey = TextKey(ESheet::Interface, "ExitGame.Description");
    static constexpr const char* kYesKey = TextKey(ESheet::Common, "ButtonYes");
    static constexpr const char* kNoKey = TextKey(ESheet::Common, "ButtonNo");

    void Init() override;
    void Update(float deltaTime, float totalTime) override;

    /// Shows the exit question when the window queue can show a new window.
    void OnExitClicked();
    /// Quits the application once the services have had their quit notification (the pending
    /// save is written there).
    void OnExitConfirmed();

private:
    void OnBackKeyDown();
    bool CanShowNewPopup() const;
    void ShowExitConfirmation();

    engine::Ref<PopupQueueService> _popupQueueService;
    WorldPointer* _pointer = nullptr;
    // Decided when the key goes down: the window manager closes the front window in its next
    // update, so by the release the press would otherwise look as if it found nothing open.
    bool _exitOnRelease = false;
    // A release is answered in the update after the one that saw it, once the window manager has
    // surely answered the press of the same key (a press and release may share a frame).
    bool _releaseSeen = false;
};

}  // namespace Tessarn
