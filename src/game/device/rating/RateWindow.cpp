/*
 * Runs the star window from choice to outcome. A star click goes to SetStarsAmount, which
 * recolours the stars, enables the rate button and picks the face. Rate then either passes five
 * stars to AppRatingService and closes, or swaps the main content for the feedback content in the
 * same window. OnShow undoes all of this, so a window shown again starts fresh.
 */
#include "game/device/rating/RateWindow.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/device/rating/AppRatingService.h"
#include "game/framework/services/Get.h"
#include "game/presentation/localization/Lang.h"

namespace Tessarn::PopupSystem {

void RateWindow::Describe(engine::ClassBuilder<RateWindow>& c) {
    c.Field<&RateWindow::_titleText>("_titleText")
        .Field<&RateWindow::_stars>("_stars")
        .Field<&RateWindow::_colorSprite>("_colorSprite")
        .Field<&RateWindow::_nonColorSprite>("_nonColorSprite")
        .Field<&RateWindow::_laterButton>("_laterButton")
        .Field<&RateWindow::_rateButton>("_rateButton")
        .Field<&RateWindow::_discordButton>("_discordButton")
        .Field<&RateWindow::_feedbackCloseButton>("_feedbackCloseButton")
        .Field<&RateWindow::_mainContent>("_mainContent")
        .Field<&RateWindow::_feedbackContent>("_feedbackContent")
        .Field<&RateWindow::_emotionImage>("_emotionImage")
        .Field<&RateWindow::_initialEmotionSprite>("_initialEmotionSprite")
        .Field<&RateWindow::_happyEmotionSprite>("_happyEmotionSprite")
        .Field<&RateWindow::_sadEmotionSprite>("_sadEmotionSprite");
}

void RateWindow::OnShow(const PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    SetTitle(RateUsTitleKey);
    if (auto* main = _mainContent.TryGet()) main->SetActive(true);
    if (auto* feedback = _feedbackContent.TryGet()) feedback->SetActive(false);
    // Without a community address the invitation has nothing to open, so it only thanks.
    if (auto* discord = _discordButton.TryGet()) discord->Owner().SetActive(!AppRatingService::CommunityChatUrl().empty());
    // Zero stars also disables the rate button but leaves the picture alone, which is why the
    // initial face is set separately afterwards.
    SetStarsAmount(0);
    ShowPicture(_initialEmotionSprite);
}

void RateWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    // The index is captured by value, so each button keeps its own number: the third star has i =
    // 2 and sets three stars.
    for (int i = 0; i < static_cast<int>(_stars.size()); ++i)
        MapButton(_stars[static_cast<std::size_t>(i)].TryGet(),
                  engine::Delegate<void()>::Bound(engine::Ref<RateWindow>(this), [this, i] { SetStarsAmount(i + 1); }));
    MapButton(_rateButton.TryGet(), engine::Bind<&RateWindow::Rate>(this));
    MapButton(_laterButton.TryGet(), engine::Bind<&RateWindow::Later>(this));
    MapButton(_discordButton.TryGet(), engine::Bind<&RateWindow::Discord>(this));
    // Closing the feedback content does the same as the later button: it only hides the window.
    MapButton(_feedbackCloseButton.TryGet(), engine::Bind<&RateWindow::Later>(this));
}

void RateWindow::SetStarsAmount(int stars) {
    // With five star buttons, 7 becomes 5 and -1 becomes 0. An amount of 3 then colours indices 0
    // to 2 and leaves 3 and 4 plain.
    _starsAmount = std::clamp(stars, 0, static_cast<int>(_stars.size()));
    for (int i = 0; i < static_cast<int>(_stars.size()); ++i) {
        auto* star = _stars[static_cast<std::size_t>(i)].TryGet();
        auto* image = star ? star->Owner().GetComponent<engine::Image>() : nullptr;
        if (image) image->Sprite = i < _starsAmount ? _colorSprite : _nonColorSprite;
    }
    // Keeps the rate button from being used before a star has been chosen.
    if (auto* rate = _rateButton.TryGet()) rate->Interactable = _starsAmount > 0;
    if (_starsAmount > 0) ShowPicture(_starsAmount == 5 ? _happyEmotionSprite : _sadEmotionSprite);
}

void RateWindow::Rate() {
    // Compares with a fixed five while the amount is clamped to the number of star buttons, so a
    // layout with fewer than five could never reach this branch.
    if (_starsAmount == 5) {
        if (auto* rating = Get::Service<AppRatingService>()) rating->Rate(5);
        Hide();
        return;
    }
    // The window stays open here, and AppRatingService is not told about the lower rating, so its
    // "used" flag stays as it was.
    if (auto* main = _mainContent.TryGet()) main->SetActive(false);
    if (auto* feedback = _feedbackContent.TryGet()) feedback->SetActive(true);
    SetTitle(JoinDiscordTitleKey);
}

void RateWindow::Later() { Hide(); }

void RateWindow::Discord() {
    // Passing false means DiscordJoined is not raised from this window. The window also stays open
    // after the click.
    if (auto* rating = Get::Service<AppRatingService>()) rating->JoinDiscord(false);
}

void RateWindow::SetTitle(const char* key) {
    if (auto* title = _titleText.TryGet()) title->SetText(Lang::Get(key, ESheet::Interface));
}

void RateWindow::ShowPicture(const std::string& sprite) {
    if (auto* image = _emotionImage.TryGet()) image->Sprite = sprite;
}

}  // namespace Tessarn::PopupSystem
