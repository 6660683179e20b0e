#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

class WorldPointer;

/// Asks for confirmation before the device back key closes the game. The question is asked on the
/// key's release, and only when the key went down while no window other than the HUD was open: a
/// press that closed a window, or the exit question itself, never opens the question again.
class AppExitService : public Service {
public:
    /// Sheet `Interface`.
    static constexpr const char* kTitleKey = "ExitGame.Title";
    static constexpr const char* kDescriptionKey = "ExitGame.Description";
    /// Sheet `Common`.
    static constexpr const char* kYesKey = "ButtonYes";
    static constexpr const char* kNoKey = "ButtonNo";

    void Init() override;
    void Update(float deltaTime, float totalTime) override;

    /// The back key went down: the interface has it now, the release decides.
    void OnBackKeyDown();
    /// The back key came up: asks the exit question when its press found no window to close.
    void OnBackKeyUp();

    /// Shows the exit question when the window queue can show a new window.
    void OnExitClicked();
    /// Quits the application.
    void OnExitConfirmed();

protected:
    /// No window request is queued and none is open apart from the HUD and the reward effects.
    virtual bool CanShowNewPopup() const;
    /// The confirmation window with the exit texts and `OnExitConfirmed` as its confirm action.
    virtual void ShowExitConfirmation();

private:
    WorldPointer* _pointer = nullptr;
    bool _exitOnRelease = false;
};

}  // namespace Tessarn
