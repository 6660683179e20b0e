#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "game/presentation/localization/LocalizationPair.h"
#include "game/presentation/windows/PopupType.h"

namespace engine {
class Button;
class ClassRegistry;
class GameObject;
class Label;
}  // namespace engine

namespace Tessarn {

class UIAnimationContainer;

/// The privacy-consent prompt. A scene object of the first scene with a canvas of its own, so it
/// works before any service has started: it removes itself when consent exists, and otherwise
/// fades in after a second and stays until the player accepts. Accepting releases the start.
/// The back key asks whether to leave the game, as it does everywhere else.
class GDPRWindow : public engine::Component, public engine::PointerHandler {
    ENGINE_CLASS(GDPRWindow, engine::Component)
public:
    static void Describe(engine::ClassBuilder<GDPRWindow>& c);

    /// The first three on Android, the others elsewhere.
    static constexpr const char* kAndroidTitleKey = TextKey(ESheet::Interface, "GDPR_Title");
    static constexpr const char* kAndroidTextKey = TextKey(ESheet::Interface, "GDPR_Description");
    static constexpr const char* kAndroidAcceptKey = TextKey(ESheet::Interface, "IDFA_IOS_Button_Text_Long");
    static constexpr const char* kTitleKey = TextKey(ESheet::Interface, "IDFA_IOS_Title_Long");
    static constexpr const char* kTextKey = TextKey(ESheet::Interface, "IDFA_IOS_Description_Short");
    static constexpr const char* kTextMoreKey = TextKey(ESheet::Interface, "IDFA_IOS_Description_Long_plus");
    /// The same text without the privacy-policy link, for a build with no policy address.
    static constexpr const char* kTextMoreNoLinkKey = TextKey(ESheet::Interface, "IDFA_IOS_Description_Long_NoLink");
    static constexpr const char* kAcceptKey = TextKey(ESheet::Interface, "ContinueButton");
    /// The leave question's text: the game's exit question speaks of a save that is not made yet.
    static constexpr const char* kLeaveTextKey = TextKey(ESheet::Interface, "ExitGame.BeforeConsent");

    /// Seconds after the first frame before the prompt opens, and the lengths of its transitions.
    static constexpr float kOpenDelay = 1.0f;
    static constexpr float kOpenDuration = 2.0f;
    static constexpr float kCloseDuration = 1.0f;

    PopupSystem::PopupType Type() const { return PopupSystem::PopupType::GDPRWindow; }
    bool IsTopMost() const { return true; }

    void OnAcceptClicked();
    /// A tap anywhere on the prompt: a tap on a link of the body text runs the link.
    void OnPointerClick(glm::vec2 pointer);

    void OnPointerUp(const engine::PointerEvent& e) override;

    /// The back key: opens the leave question, or closes it as its No would.
    void OnBackPressed();
    void OnLeaveConfirmed();
    void OnLeaveDeclined();
    bool IsAskingToLeave() const;

    bool IsBlocked() const { return _blocked; }
    bool IsDestroyed() const { return _destroyed; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitView();
    void Open();
    void OnClosed();
    void RemoveSelf();
    void InitLeaveQuestion();
    void ListenForBack(bool listen);

    engine::Ref<UIAnimationContainer> _animationContainer;
    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Label> _text;
    engine::Ref<engine::Label> _acceptButtonText;
    engine::Ref<engine::Button> _acceptButton;
    /// A declining button, when a layout has one: always hidden, consent has only an accept.
    engine::Ref<engine::GameObject> _noThanks;
    /// Hidden until the back key asks whether to leave: the prompt comes before the window
    /// manager, so it carries the question itself.
    engine::Ref<engine::GameObject> _leaveQuestion;
    engine::Ref<engine::Label> _leaveTitle;
    engine::Ref<engine::Label> _leaveText;
    engine::Ref<engine::Button> _leaveYes;
    engine::Ref<engine::Label> _leaveYesText;
    engine::Ref<engine::Button> _leaveNo;
    engine::Ref<engine::Label> _leaveNoText;
    // Taps on the accept button count only once the prompt has begun to open: consent is not
    // given to a prompt the player could not see.
    bool _opened = false;
    bool _blocked = false;
    bool _destroyed = false;
};

void RegisterConsentClasses(engine::ClassRegistry& classes);

}  // namespace Tessarn
