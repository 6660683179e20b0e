/*
 * Shows one pet task as an icon, a text, a bar and at most one of two buttons. Set does all the
 * filling, and LateUpdate only repeats the bar afterwards. Clicks are not handled here: they are
 * passed on through the two multicasts with the task of the latest Set, so the owner of the row
 * decides what happens.
 */
#include "game/characters/pets/ui/PetTaskWidget.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/assembly/SettingsLinker.h"
#include "game/characters/pets/EnumUtils.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/TextFormat.h"
#include "game/presentation/icons/IconSettings.h"
#include "game/presentation/widgets/ProgressBarView.h"
#include "game/progression/inventory/TokenSystem.h"

namespace Tessarn {

void PetTaskWidget::Describe(engine::ClassBuilder<PetTaskWidget>& c) {
    c.Field<&PetTaskWidget::_icon>("_icon")
        .Field<&PetTaskWidget::_progressText>("_progressText")
        .Field<&PetTaskWidget::_progressBar>("_progressBar")
        .Field<&PetTaskWidget::_redirectButton>("_redirectButton")
        .Field<&PetTaskWidget::_feedButton>("_feedButton");
}

PetTaskWidget::PetTaskWidget() { WantsUpdates(engine::kLateUpdate); }

void PetTaskWidget::LateUpdate(float) {
    if (_barRedraws <= 0) return;
    --_barRedraws;
    if (auto* bar = _progressBar.TryGet()) bar->SetProgress(_fraction);
}

void PetTaskWidget::SwitchOn() {
    if (auto* button = _redirectButton.TryGet()) button->OnClick.Add<&PetTaskWidget::OnRedirectClicked>(this);
    if (auto* button = _feedButton.TryGet()) button->OnClick.Add<&PetTaskWidget::OnFeedClicked>(this);
}

void PetTaskWidget::SwitchOff() {
    if (auto* button = _redirectButton.TryGet())
        button->OnClick.Remove<&PetTaskWidget::OnRedirectClicked>(this);
    if (auto* button = _feedButton.TryGet()) button->OnClick.Remove<&PetTaskWidget::OnFeedClicked>(this);
    AbstractBaseViewUI::SwitchOff();
}

void PetTaskWidget::Set(PetTaskType type, float value, float maxValue) {
    _task = type;
    if (auto* icon = _icon.TryGet()) {
        // Rows are reused, so the icon is emptied first; a task without an icon in the settings
        // would otherwise keep the previous task's picture.
        icon->Svg.clear();
        if (const auto* settings = Get::Settings() ? &Get::Settings()->IconSettings : nullptr)
            for (const auto& pair : settings->PetTaskIcons)
                if (pair.Type == type) {
                    icon->Svg = pair.Icon;
                    break;
                }
    }
    // Progress past the target reads as the target: the row says the task is done, not by how much.
    if (auto* text = _progressText.TryGet())
        text->SetText(Utils::TextFormat::Format("{0:N0}/{1:N0}", std::min(value, maxValue), maxValue));
    // A target of 0 or less counts as finished, which also avoids dividing by zero. With value 3
    // of 4 the bar stands at 0.75; with 7 of 5 the fraction is 1.4, the bar is clamped to 1, the
    // text reads 5/5 and both buttons are hidden.
    const float fraction = maxValue > 0 ? value / maxValue : 1.0f;
    _fraction = std::clamp(fraction, 0.0f, 1.0f);
    // The bar is set now and again in the next two late updates, which covers a row that has no
    // width yet.
    _barRedraws = 2;
    if (auto* bar = _progressBar.TryGet()) bar->SetProgress(_fraction);
    const bool isPill = EnumUtils::IsPetFeedTask(type);
    const bool unfinished = fraction < 1.0f;
    if (auto* button = _redirectButton.TryGet()) button->Owner().SetActive(!isPill && unfinished);
    if (auto* button = _feedButton.TryGet()) {
        button->Owner().SetActive(isPill && unfinished);
        if (isPill && unfinished) {
            if (!_tokens) _tokens = Get::Service<TokenSystem>();
            TokenType token{};
            // Worked out only here: a change in the number of tokens reaches the button with the
            // next Set.
            button->Interactable =
                _tokens && EnumUtils::TryGetTokenFromPetTaskType(type, token) && _tokens->IsEnoughTokens(token, 1);
        }
    }
}

void PetTaskWidget::OnRedirectClicked() { OnPetTaskRedirectClick.Invoke(_task); }

void PetTaskWidget::OnFeedClicked() { OnPetFeedClick.Invoke(_task); }

}  // namespace Tessarn
