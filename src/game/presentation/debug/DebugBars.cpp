/*
 * Implements two developer bars: one steps through languages, the other starts and stops the
 * camera's follow mode. Their button handlers are registered as operations in Describe and pass
 * the work to services, while showing and hiding comes from DebugBar.
 */
#include "engine/ui/Label.h"
#include "game/framework/services/Get.h"
#include "game/presentation/camera/FollowCharacterGesture.h"
#include "game/presentation/debug/DebugLanguageBar.h"
#include "game/presentation/debug/DebugVideoBar.h"
#include "game/presentation/localization/Lang.h"
#include "game/presentation/localization/LocalizationUtils.h"

namespace Tessarn {

void DebugLanguageBar::Describe(engine::ClassBuilder<DebugLanguageBar>& c) {
    c.Field<&DebugLanguageBar::Content>("Content")
        .Field<&DebugLanguageBar::Title>("Title")
        .Operation<&DebugLanguageBar::PressPrev>("PressPrev")
        .Operation<&DebugLanguageBar::PressNext>("PressNext")
        .Operation<&DebugLanguageBar::SwitchState>("SwitchState");
}

void DebugLanguageBar::Awake() {
    // The base call hides Content; the label is filled even so, and is right when the bar is first
    // shown.
    DebugBar::Awake();
    ShowCode();
}

void DebugLanguageBar::Switch(int step) {
    LocalizationUtils::Current().SwitchLanguage(step);
    // The code is read back after the switch, so the label shows the language actually in force.
    ShowCode();
}

void DebugLanguageBar::ShowCode() {
    if (auto* title = Title.TryGet()) title->SetText(std::string(engine::EnumName(Lang::Current().CurrLanguage())));
}

void DebugVideoBar::Describe(engine::ClassBuilder<DebugVideoBar>& c) {
    c.Field<&DebugVideoBar::Content>("Content")
        .Operation<&DebugVideoBar::PressFollow>("PressFollow")
        .Operation<&DebugVideoBar::PressStop>("PressStop")
        .Operation<&DebugVideoBar::SwitchState>("SwitchState");
}

// Each press moves on to the next character; without the service nothing happens.
void DebugVideoBar::PressFollow() {
    if (auto* follow = Get::Service<FollowCharacterGesture>()) follow->StartFollow();
}

void DebugVideoBar::PressStop() {
    if (auto* follow = Get::Service<FollowCharacterGesture>()) follow->StopFollow();
}

}  // namespace Tessarn
