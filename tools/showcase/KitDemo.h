#pragma once
#include <string>
#include <vector>

#include "engine/audio/PlayOptions.h"
#include "engine/scene/Component.h"

namespace engine {
class Appear;
class Button;
class GameObject;
class Image;
class Label;
class Toggle;
}  // namespace engine

namespace showcase {

/// Runs the showcase's interface: fills the list from its names, counts coins on the button,
/// fills the progress bar, switches the diorama between day and night with its sounds, plays
/// the tap on every control, and closes the window on the back key or its close button.
class KitDemo : public engine::Component {
    ENGINE_CLASS(KitDemo, engine::Component)
public:
    static void Describe(engine::ClassBuilder<KitDemo>& c);
    KitDemo() { WantsUpdates(engine::kUpdate); }

    engine::Ref<engine::Appear> Window;
    engine::Ref<engine::Label> Coins;
    engine::Ref<engine::Image> Progress;
    engine::Ref<engine::Toggle> Night;
    engine::Ref<engine::GameObject> List;
    /// Shown while the window is closed, to bring it back.
    engine::Ref<engine::GameObject> OpenButton;
    /// Each name becomes a row made from RowTemplate, with RowSubtitle under it.
    std::string RowTemplate = "UI/Kit/ListRow";
    std::vector<std::string> RowNames;
    std::string RowSubtitle;
    std::string RowAction;
    int CoinsPerTap = 25;
    float ProgressPerTap = 0.1f;
    float NightSeconds = 1.2f;
    std::string TapSound;
    std::string CoinSound;
    std::string OpenSound;
    std::string CloseSound;
    std::string DayMusic;
    std::string DayAmbience;
    std::string NightAmbience;

    /// The window's button: coins and progress go up.
    void Earn();
    /// Shows the window again after it was closed.
    void Open();
    /// Closes the window as the back key does.
    void Close();

    int CoinCount() const { return _coins; }
    float NightAmount() const { return _night; }
    void Update(float dt) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillList();
    void ListenForTaps();
    void OnTap();
    void OnNightChanged(bool night);
    void PlaySounds(bool night);
    void Play(const std::string& sound, const engine::PlayOptions& options = {});
    void ShowCoins(int shown);

    int _coins = 0;
    float _shownCoins = 0;
    float _progress = 0;
    float _night = 0;
    float _nightTarget = 0;
    engine::SoundHandle _ambience;
};

}  // namespace showcase
