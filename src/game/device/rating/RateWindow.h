#pragma once
#include <vector>
#include <string>

#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Tessarn::PopupSystem {

/// Asks for one to five stars. Five open the store's rating page; fewer turn the window into an
/// invitation to the game's community chat, and nothing is stored, so a later reason may ask again.
class RateWindow : public AbstractPopupBase {
    ENGINE_CLASS(RateWindow, AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<RateWindow>& c);
    static constexpr const char* RateUsTitleKey = "RateUs.Title";
    static constexpr const char* JoinDiscordTitleKey = "SettingsWindow.JoinDiscordServer";

    PopupType Type() const override { return PopupType::RateWindow; }
    bool IsBackButtonAvailable() const override { return true; }

    void SetStarsAmount(int stars);
    void Rate();
    void Later();
    void Discord();
    int StarsAmount() const { return _starsAmount; }

protected:
    void OnShow(const PopupArgs& args) override;
    void MapButtonClickCallbacks() override;

private:
    void SetTitle(const char* key);
    void ShowPicture(const std::string& sprite);

    engine::Ref<engine::Label> _titleText;
    std::vector<engine::Ref<engine::Button>> _stars;
    std::string _colorSprite;
    std::string _nonColorSprite;
    engine::Ref<engine::Button> _laterButton;
    engine::Ref<engine::Button> _rateButton;
    engine::Ref<engine::Button> _discordButton;
    engine::Ref<engine::Button> _feedbackCloseButton;
    engine::Ref<engine::GameObject> _mainContent;
    engine::Ref<engine::GameObject> _feedbackContent;
    engine::Ref<engine::Image> _emotionImage;
    std::string _initialEmotionSprite;
    std::string _happyEmotionSprite;
    std::string _sadEmotionSprite;
    int _starsAmount = 0;
};

}  // namespace Tessarn::PopupSystem
