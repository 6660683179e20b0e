/*
 * Fills a popup once from the quest view origin passed as its argument. Nothing subscribes to the
 * origin, so progress made while the window is open does not appear until it is shown again. The
 * origin is kept so that the redirect button can name its quest.
 */
#include "game/progression/quests/QuestInfoWindow.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/quests/QuestViewOrigin.h"

namespace Tessarn::PopupSystem {

void QuestInfoWindow::Describe(engine::ClassBuilder<QuestInfoWindow>& c) {
    c.Field<&QuestInfoWindow::_descriptionText>("_descriptionText")
        .Field<&QuestInfoWindow::_progressWidget>("_progressWidget")
        .Field<&QuestInfoWindow::_progressText>("_progressText")
        .Field<&QuestInfoWindow::_redirectButton>("_redirectButton")
        .Field<&QuestInfoWindow::_questIcon>("_questIcon");
}

void QuestInfoWindow::OnShow(const PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    const auto* origin = std::any_cast<engine::Shared<QuestViewOrigin>>(&args);
    // Two failures are caught here: arguments of another type, which make any_cast return null,
    // and a null origin of the right type.
    if (!origin || !*origin) {
        engine::Log::Error("[Popup] QuestInfoWindow: shown without a quest");
        // Drops the quest of an earlier showing, so that a click cannot redirect to it.
        _origin = {};
        Hide();
        return;
    }
    _origin = *origin;
    if (auto* label = _descriptionText.TryGet())
        LocalizationUtils::Current().SetLocalizeText(*label, {.Key = _origin->Data.Title, .ESheet = ESheet::Quests}, true);
    const engine::Shared<Progress> progress = _origin->Progress.Value();
    // A quest without progress is drawn as an empty bar with "0/0".
    const Progress shown = progress ? *progress : Progress();
    if (auto* fill = _progressWidget.TryGet()) fill->FillAmount = shown.GetFillPercent();
    // Not capped at the target, like the HUD entry: 7 of 5 reads "7/5".
    if (auto* text = _progressText.TryGet()) text->SetText(shown.GetUncappedMessage());
    if (auto* icon = _questIcon.TryGet()) {
        icon->Svg = _origin->QuestIcon;
        icon->Owner().SetActive(!_origin->QuestIcon.empty());
    }
}

void QuestInfoWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    MapButton(_redirectButton.TryGet(), engine::Bind<&QuestInfoWindow::OnRedirectClicked>(this));
}

// Only publishes the request, and does not close the window itself.
void QuestInfoWindow::OnRedirectClicked() {
    if (_origin) ViewEventBus::Publish(EventRequestRedirectToQuestTask{.QuestID = _origin->Data.QuestID});
}

}  // namespace Tessarn::PopupSystem
