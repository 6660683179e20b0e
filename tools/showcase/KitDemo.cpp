/*
 * Runs a demo screen whose handlers mostly set goals while Update moves the visible values toward
 * them frame by frame. Start builds the rows, hooks the buttons and takes the starting state from
 * the scene; after that Earn raises the coin count and OnNightChanged sets the night target, and
 * Update counts and fades to match. The progress bar and the sounds change at once instead.
 * References and engine services are tested before use, so a screen without some of its parts
 * still runs.
 */
#include "showcase/KitDemo.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/SceneRenderer.h"
#include "engine/ui/Appear.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSystem.h"

namespace showcase {

using namespace engine;

namespace {
// A count-up covers the difference in about this long, however large it is.
constexpr float kCountUpSeconds = 0.4f;
// Shared by the music crossfade and the fade of the ambience, so both take equally long.
constexpr float kMusicFadeSeconds = 1.5f;
constexpr float kAmbienceVolume = 0.7f;

/// The file of a sound named by data, under the assets folder; empty when there is none.
std::string SoundFile(const std::string& path) {
    // A path that CheckPath refuses counts as none too, so callers need only test for an empty
    // string.
    auto* resources = Application::Current().Find<Resources>();
    if (path.empty() || !resources || !Resources::CheckPath(path)) return {};
    return resources->Root() + "/" + path;
}
}  // namespace

// The quoted names are separate from the C++ ones: a member can be renamed freely, but changing a
// string cuts off data that uses it.
void KitDemo::Describe(ClassBuilder<KitDemo>& c) {
    c.Field<&KitDemo::Window>("window")
        .Field<&KitDemo::Coins>("coins")
        .Field<&KitDemo::Progress>("progress")
        .Field<&KitDemo::Night>("night")
        .Field<&KitDemo::List>("list")
        .Field<&KitDemo::OpenButton>("openButton")
        .Field<&KitDemo::RowTemplate>("rowTemplate")
        .Field<&KitDemo::RowNames>("rowNames")
        .Field<&KitDemo::RowSubtitle>("rowSubtitle")
        .Field<&KitDemo::RowAction>("rowAction")
        .Field<&KitDemo::CoinsPerTap>("coinsPerTap")
        .Field<&KitDemo::ProgressPerTap>("progressPerTap")
        .Field<&KitDemo::NightSeconds>("nightSeconds")
        .Field<&KitDemo::TapSound>("tapSound")
        .Field<&KitDemo::CoinSound>("coinSound")
        .Field<&KitDemo::OpenSound>("openSound")
        .Field<&KitDemo::CloseSound>("closeSound")
        .Field<&KitDemo::DayMusic>("dayMusic")
        .Field<&KitDemo::DayAmbience>("dayAmbience")
        .Field<&KitDemo::NightAmbience>("nightAmbience")
        .Operation<&KitDemo::Earn>("Earn")
        .Operation<&KitDemo::Open>("Open")
        .Operation<&KitDemo::Close>("Close");
}

void KitDemo::Start() {
    // The rows come first so that ListenForTaps also finds the buttons inside them.
    FillList();
    ListenForTaps();
    if (Progress) _progress = Progress->FillAmount;
    if (Night) {
        Night->OnValueChanged.Add<&KitDemo::OnNightChanged>(this);
        // Value and target start equal, so the diorama opens in the toggle's state and Update has
        // no fade to run.
        _night = _nightTarget = Night->IsOn ? 1.0f : 0.0f;
    }
    if (auto* scenes = SceneRenderer::Find()) scenes->SetNight(_night);
    ShowCoins(_coins);
    PlaySounds(_night > 0.5f);
}

// Paired with OnDisable: the back key reaches Close only while this component is enabled.
void KitDemo::OnEnable() {
    if (auto* ui = Application::Current().Find<UiSystem>()) ui->Input().Back.Add<&KitDemo::Close>(this);
}

void KitDemo::OnDisable() {
    if (auto* ui = Application::Current().Find<UiSystem>()) ui->Input().Back.Remove<&KitDemo::Close>(this);
}

void KitDemo::FillList() {
    if (!List || RowNames.empty()) return;
    auto* templates = Application::Current().Find<TemplateLibrary>();
    if (!templates) return;
    // Rows are named from one: Row1, Row2 and so on. A template lacking one of the labels loses
    // only that text.
    for (std::size_t i = 0; i < RowNames.size(); ++i) {
        GameObject* row = templates->Instantiate(RowTemplate, GetScene(), List.Get());
        if (!row) return;  // the library has said why
        row->SetName("Row" + std::to_string(i + 1));
        if (GameObject* title = row->Find("Title"))
            if (auto* label = title->GetComponent<Label>()) label->SetText(RowNames[i]);
        if (GameObject* subtitle = row->Find("Subtitle"))
            if (auto* label = subtitle->GetComponent<Label>()) label->SetText(RowSubtitle);
        if (GameObject* action = row->Find("Action/Label"))
            if (auto* label = action->GetComponent<Label>()) label->SetText(RowAction);
    }
}

void KitDemo::ListenForTaps() {
    std::vector<Button*> buttons;
    Owner().GetComponentsInChildren(buttons, true);
    // Only buttons present at this moment are hooked; one added later makes no tap sound.
    for (Button* button : buttons) button->OnClick.Add<&KitDemo::OnTap>(this);
}

void KitDemo::OnTap() { Play(TapSound, PlayOptions{.Group = "UI"}); }

// The coin label is left alone here; Update sees the new total and counts up to it.
void KitDemo::Earn() {
    _coins += CoinsPerTap;
    // The slack above 1 absorbs rounding in repeated sums. With 0.1 a tap, the tenth tap shows a
    // full bar, and the eleventh makes about 1.1 and starts again at 0.1.
    _progress += ProgressPerTap;
    // A full bar starts again, as a level would.
    if (_progress > 1.0001f) _progress = ProgressPerTap;
    if (Progress) Progress->FillAmount = std::clamp(_progress, 0.0f, 1.0f);
    Play(CoinSound, PlayOptions{.Group = "UI"});
}

void KitDemo::Open() {
    if (!Window) return;
    GameObject& window = Window->Owner();
    // A window that is still closing is active but may be reopened, so only a fully open one is
    // left alone.
    if (window.ActiveSelf() && !Window->Closing()) return;
    // Off and then on, so that a window caught while closing is really shown afresh.
    window.SetActive(false);
    window.SetActive(true);
    Play(OpenSound, PlayOptions{.Group = "UI"});
}

void KitDemo::Close() {
    // The test for Closing keeps a second press of the back key from repeating the sound.
    if (!Window || !Window->Owner().ActiveInHierarchy() || Window->Closing()) return;
    Play(CloseSound, PlayOptions{.Group = "UI"});
    Window->Close();
}

void KitDemo::OnNightChanged(bool night) {
    // Only the target moves here; Update fades the picture, while the sounds switch at once.
    _nightTarget = night ? 1.0f : 0.0f;
    Play(TapSound, PlayOptions{.Group = "UI"});
    PlaySounds(night);
}

void KitDemo::Update(float) {
    // The interface's own frame time is used in place of the argument.
    float dt = UiDeltaTime();
    if (OpenButton && Window) {
        // Checked each frame, so the button follows the window however it was closed or opened.
        bool closed = !Window->Owner().ActiveSelf();
        if (OpenButton->ActiveSelf() != closed) OpenButton->SetActive(closed);
    }
    if (_night != _nightTarget) {
        // With NightSeconds at 1.2, a frame of 0.06 seconds moves 0.05, so a full change takes 20
        // frames; zero or less jumps at once. The min and max land exactly on the target, which
        // ends the fade.
        float step = NightSeconds > 0 ? dt / NightSeconds : 1.0f;
        _night = _nightTarget > _night ? std::min(_nightTarget, _night + step) : std::max(_nightTarget, _night - step);
        if (auto* scenes = SceneRenderer::Find()) scenes->SetNight(_night);
    }
    if (_shownCoins != static_cast<float>(_coins)) {
        // The rate is taken anew from what is left: 25 coins to go gives 62.5 a second, 10 gives
        // 25. The floor of one coin a second makes the count arrive instead of creeping ever
        // slower.
        float rate = std::max(1.0f, std::abs(static_cast<float>(_coins) - _shownCoins) / kCountUpSeconds);
        float target = static_cast<float>(_coins);
        _shownCoins = _shownCoins < target ? std::min(target, _shownCoins + rate * dt) : std::max(target, _shownCoins - rate * dt);
        ShowCoins(static_cast<int>(std::lround(_shownCoins)));
    }
}

void KitDemo::ShowCoins(int shown) {
    if (Coins) Coins->SetText(std::to_string(shown));
}

void KitDemo::PlaySounds(bool night) {
    auto* audio = Application::Current().Find<Audio>();
    if (!audio) return;
    // At night the ambience file takes the place of the music track. Without a file, the music
    // already playing goes on.
    if (std::string music = SoundFile(night ? NightAmbience : DayMusic); !music.empty())
        audio->CrossfadeMusic(audio->Clip(music), kMusicFadeSeconds);
    if (night) {
        audio->Fade(_ambience, 0.0f, kMusicFadeSeconds, true);
        // Forgetting the handle lets a quick return to day start a new loop while the old one
        // fades; the IsPlaying test below prevents a second copy by day.
        _ambience = {};
    } else if (std::string birds = SoundFile(DayAmbience); !birds.empty() && !audio->IsPlaying(_ambience)) {
        _ambience = audio->Play(birds, PlayOptions{.Group = "Ambient", .Volume = kAmbienceVolume, .Loop = true});
    }
}

void KitDemo::Play(const std::string& sound, const PlayOptions& options) {
    auto* audio = Application::Current().Find<Audio>();
    if (std::string file = SoundFile(sound); audio && !file.empty()) audio->Play(file, options);
}

}  // namespace showcase
