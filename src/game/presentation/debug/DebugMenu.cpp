/*
 * Runs a popup of developer shortcuts. Button handlers look up a service at the moment of the
 * press and change the game through it, typically returning quietly when it is absent. Handlers
 * that take a number share one reader, which logs and refuses text that does not parse. Opening
 * the popup fills the progress and income labels once, while the frame line is refreshed on a
 * timer. Other tools, such as the log viewer, are reached by a view event or through their current
 * instance.
 */
#include "game/characters/pets/DeveloperPetPlacement.h"
#include "game/characters/staff/PaidOfferCharactersSystem.h"
#include "game/presentation/debug/DebugMenu.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/ads/video/AdsService.h"
#include "game/economy/average/AverageEconomicsService.h"
#include "game/economy/offline/OfflineService.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameSpeedService.h"
#include "game/framework/time/GameTimeService.h"
#include "game/progression/quests/QuestStorySystem.h"
#include "game/framework/utils/NumberParse.h"
#include "game/presentation/debug/DebugEvents.h"
#include "game/presentation/debug/DebugLanguageBar.h"
#include "game/presentation/debug/DebugVideoBar.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/progression/tutorial/DebugTutorialWidget.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/shop/managers/PaidOfferEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationPurchasingSystem.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Window.h"

namespace Tessarn::PopupSystem {

// The strings are the names templates bind to, so renaming one here cuts off a template that still
// uses the old name.
void DebugMenu::Describe(engine::ClassBuilder<DebugMenu>& c) {
    c.Field<&DebugMenu::CoinsInputField>("CoinsInputField")
        .Field<&DebugMenu::GemsInputField>("GemsInputField")
        .Field<&DebugMenu::VolunteerInputField>("VolunteerInputField")
        .Field<&DebugMenu::MinuteInputField>("MinuteInputField")
        .Field<&DebugMenu::SpeedInputField>("SpeedInputField")
        .Field<&DebugMenu::SkipTutorOnProgressReset>("SkipTutorOnProgressReset")
        .Field<&DebugMenu::_locationProgressText>("_locationProgressText")
        .Field<&DebugMenu::_incomePerHourText>("_incomePerHourText")
        .Field<&DebugMenu::_frameStatsText>("_frameStatsText")
        .Operation<&DebugMenu::Btn_AddCoins>("Btn_AddCoins")
        .Operation<&DebugMenu::Btn_AddGems>("Btn_AddGems")
        .Operation<&DebugMenu::Btn_AddVolunteerCurrency>("Btn_AddVolunteerCurrency")
        .Operation<&DebugMenu::Btn_SkipTime>("Btn_SkipTime")
        .Operation<&DebugMenu::Btn_CleanIapHistory>("Btn_CleanIapHistory")
        .Operation<&DebugMenu::Btn_SpeedUp>("Btn_SpeedUp")
        .Operation<&DebugMenu::Btn_ResetProgress>("Btn_ResetProgress")
        .Operation<&DebugMenu::Btn_SkipNight>("Btn_SkipNight")
        .Operation<&DebugMenu::Btn_PlacePet>("Btn_PlacePet")
        .Operation<&DebugMenu::Btn_Orientation>("Btn_Orientation")
        .Operation<&DebugMenu::Btn_UpgradeBuildings>("Btn_UpgradeBuildings")
        .Operation<&DebugMenu::Btn_UnlockAllLocations>("Btn_UnlockAllLocations")
        .Operation<&DebugMenu::Btn_BuyAllBuildings>("Btn_BuyAllBuildings")
        .Operation<&DebugMenu::Btn_HireAllEmployees>("Btn_HireAllEmployees")
        .Operation<&DebugMenu::Btn_GrantManagerOffer>("Btn_GrantManagerOffer")
        .Operation<&DebugMenu::Btn_ShowAnalyticsEvents>("Btn_ShowAnalyticsEvents")
        .Operation<&DebugMenu::Btn_SwitchLanguage>("Btn_SwitchLanguage")
        .Operation<&DebugMenu::Btn_ShowVideoBar>("Btn_ShowVideoBar")
        .Operation<&DebugMenu::Btn_ShowTutorialBar>("Btn_ShowTutorialBar")
        .Operation<&DebugMenu::Btn_ShowLogViewer>("Btn_ShowLogViewer")
        .Operation<&DebugMenu::Btn_DisableManagers>("Btn_DisableManagers")
        .Operation<&DebugMenu::Btn_SwitchVideoFailures>("Btn_SwitchVideoFailures")
        .Operation<&DebugMenu::Btn_AntiAliasing>("Btn_AntiAliasing")
        .Operation<&DebugMenu::Btn_ShowStory>("Btn_ShowStory")
        .Operation<&DebugMenu::Btn_ResetMerge>("Btn_ResetMerge");
}

// Progress and income are read only here, so they stay as they were at opening. The frame line is
// drawn at once instead of waiting for the first timer interval.
void DebugMenu::OnShow(const PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    FillLabels();
    ShowFrameStats();
}

// The line changes twice a second: a label redrawn every frame would be unreadable.
constexpr float kFrameStatsSeconds = 0.5f;

void DebugMenu::Update(float deltaTime) {
    // Adds up frame times until the interval is reached, then starts again from zero without
    // carrying the excess over. At 0.2 s a frame the line is redrawn on the third frame, when the
    // sum is 0.6 s.
    _frameStatsAge += deltaTime;
    if (_frameStatsAge < kFrameStatsSeconds) return;
    _frameStatsAge = 0.0f;
    ShowFrameStats();
}

namespace {

// Auto leaves the switch and shares the last return with a value outside the three cases, so there
// is a string on every path.
const char* SmoothingName(engine::AntiAliasing mode) {
    switch (mode) {
        case engine::AntiAliasing::None: return "none";
        case engine::AntiAliasing::Msaa4: return "4x";
        case engine::AntiAliasing::Auto: break;
    }
    return "by device";
}

}  // namespace

/// The desktop loop counts its frames; the driver and the tests run without it and show none.
void DebugMenu::ShowFrameStats() {
    auto* label = _frameStatsText.TryGet();
    const engine::Application& app = engine::Application::Current();
    const auto* stats = app.Find<engine::FrameStats>();
    if (!label) return;
    // The label's whole object is hidden when there is no frame counter, and shown again when
    // there is one.
    label->Owner().SetActive(stats != nullptr);
    if (!stats) return;
    std::string text = stats->Summary().ToText();
    // Adds the mode in use and, in brackets, the one asked for. With Auto set and 4x in use the
    // text ends in "edges 4x (by device)".
    if (const auto* renderer = app.Find<engine::Renderer>())
        text += fmt::format(", edges {} ({})", SmoothingName(renderer->AntiAliasingInUse()),
                            SmoothingName(renderer->GetAntiAliasing()));
    label->SetText(std::move(text));
}

/// Steps the world's edge smoothing through by device, none and 4x, to compare their cost live.
void DebugMenu::Btn_AntiAliasing() {
    auto* renderer = engine::Application::Current().Find<engine::Renderer>();
    if (!renderer) return;
    switch (renderer->GetAntiAliasing()) {
        case engine::AntiAliasing::Auto: renderer->SetAntiAliasing(engine::AntiAliasing::None); break;
        case engine::AntiAliasing::None: renderer->SetAntiAliasing(engine::AntiAliasing::Msaa4); break;
        case engine::AntiAliasing::Msaa4: renderer->SetAntiAliasing(engine::AntiAliasing::Auto); break;
    }
    // Redraws at once, so the new setting shows without waiting for the timer.
    ShowFrameStats();
}

void DebugMenu::FillLabels() {
    if (auto* label = _locationProgressText.TryGet())
        SetLocalizedText(*label, TextKey(ESheet::Interface, "DebugMenu.Progress"), ESheet::Interface,
                         std::array{Utils::FormatArg{double{Get::ViewVars().CurrentLocationProgress.Value()}}});
    if (auto* label = _incomePerHourText.TryGet()) {
        const auto* average = Get::Service<AverageEconomicsService>();
        // Income falls back to 0 when the averaging service is absent, so the label still gets a
        // number to format.
        const double income = average ? average->GetOfflineIncomePerGameHour(1) : 0.0;
        SetLocalizedText(*label, TextKey(ESheet::Interface, "DebugMenu.IncomePerGameHour"), ESheet::Interface,
                         std::array{Utils::FormatArg{income}});
    }
}

// An unresolved field is read as empty text and goes through the same parse as typed input. The
// button name serves only the warning, to tell which handler refused the text.
std::optional<int> DebugMenu::ReadNumber(const engine::Ref<engine::InputField>& field, std::string_view button) const {
    const auto* input = field.TryGet();
    const std::string text = input ? input->Text : std::string();
    auto number = Utils::NumberParse::Int32(text);
    if (!number) engine::Log::Warning("[Debug] {}: \"{}\" is not a whole number", button, text);
    return number;
}

// Shared by the three currency buttons; refused text leaves the wallet untouched. The amount is
// passed on as a float, which holds each whole number exactly only up to 16,777,216.
void DebugMenu::AddCurrency(const engine::Ref<engine::InputField>& field, std::string_view button, CurrencyType type) {
    const auto amount = ReadNumber(field, button);
    if (!amount) return;
    if (auto* wallet = Get::Service<CurrencySystem>()) wallet->ModifyCurrency(type, static_cast<float>(*amount), false);
}

void DebugMenu::Btn_AddCoins() { AddCurrency(CoinsInputField, "Btn_AddCoins", CurrencyType::Soft); }
void DebugMenu::Btn_AddGems() { AddCurrency(GemsInputField, "Btn_AddGems", CurrencyType::Hard); }
void DebugMenu::Btn_AddVolunteerCurrency() {
    AddCurrency(VolunteerInputField, "Btn_AddVolunteerCurrency", CurrencyType::Volunteer);
}

void DebugMenu::Btn_SkipTime() {
    // The menu closes before the number is read, so it closes even when the text is then refused.
    Hide();
    const auto minutes = ReadNumber(MinuteInputField, "Btn_SkipTime");
    auto* storage = Get::Service<ProgressStorageService>();
    if (!minutes || !storage) return;

    // Pretends the game was closed `minutes` ago, so the return offers that much offline income.
    const std::int64_t nowSeconds = engine::Application::Current().Device().Time->UtcNowMs() / 1000;
    // Widened to 64 bits before multiplying, since an int count of minutes times 60 can exceed 32
    // bits. For 90 minutes the moment moves back by 5,400 seconds.
    const std::int64_t then = nowSeconds - std::int64_t{*minutes} * 60;
    PlayerProgressData& progress = *storage->ProgressData();
    // The stored time has 32 bits, so a moment outside that range is clamped to its nearest end
    // instead of wrapping round.
    progress.UnixTime = static_cast<std::int32_t>(std::clamp<std::int64_t>(then, INT32_MIN, INT32_MAX));
    // The new time must be stored before this call, which tells the offline service that the game
    // has regained focus.
    if (auto* offline = Get::Service<OfflineService>()) offline->OnApplicationFocus(true);
    // The campaign's remaining seconds are reduced separately and stop at zero: with 600 left,
    // skipping 5 minutes leaves 300 and skipping 20 leaves 0.
    progress.VipCampaignLeftTime = std::max(0.0f, progress.VipCampaignLeftTime - static_cast<float>(*minutes) * 60.0f);
}

void DebugMenu::Btn_CleanIapHistory() {
    // Empties the purchase record in memory; this handler requests no save itself.
    if (auto* statistic = Get::Service<GameStatisticService>()) statistic->GeneralStatistic().IapPurchaseData.clear();
}

void DebugMenu::Btn_SpeedUp() {
    const auto speed = ReadNumber(SpeedInputField, "Btn_SpeedUp");
    auto* gameSpeed = Get::Service<GameSpeedService>();
    if (!speed || !gameSpeed) return;
    // A second press with the same speed returns to normal.
    const float factor = static_cast<float>(*speed);
    // From factor 1, entering 3 sets 3, and pressing again with 3 goes back to 1. Entering 5 while
    // at 3 switches straight to 5. The exact comparison relies on the service returning the same
    // value it was given.
    gameSpeed->SetTimeFactor(gameSpeed->TimeFactor() == factor ? 1.0f : factor);
}

// Tutorial skipping is switched on just around the reset, and only when the toggle is resolved and
// ticked and the tutorial service exists. The flag is worked out once, so the later steps agree
// with the first even if the toggle changes during the reset.
void DebugMenu::Btn_ResetProgress() {
    auto* tutorial = Get::Service<TutorialSystem>();
    const bool skipTutorial = SkipTutorOnProgressReset && SkipTutorOnProgressReset->IsOn && tutorial;
    if (skipTutorial) tutorial->ToggleTutorialSkipping(true);
    try {
        ResetProgress();
    } catch (...) {
        // Switches skipping off on the failure path too, so an exception from the reset does not
        // leave it on; the rethrow then passes the same exception to the caller.
        if (skipTutorial) tutorial->ToggleTutorialSkipping(false);
        throw;
    }
    if (skipTutorial) tutorial->ToggleTutorialSkipping(false);
}

// The order matters: the storage is reset first, then the new progress is announced, and only then
// is the start location requested. Loading earlier would run ahead of services that take up their
// progress from the event.
void DebugMenu::ResetProgress() {
    auto* storage = Get::Service<ProgressStorageService>();
    if (!storage) return;
    storage->ResetProgress();
    // Announced as the boot announces a loaded progress, so every service takes up the new one.
    EventBuses::Current().Service.Publish(EventProgressLoaded{.Progress = storage->ProgressData()});

    auto* loader = Get::Service<LocationLoadService>();
    auto* surfing = Get::Service<ProgressSurfingService>();
    const SettingsLinker* settings = Get::Settings();
    // The reset and its announcement are already done here, so a missing service or missing
    // settings skips only the move to the start location.
    if (!loader || !surfing || !settings) return;
    const std::string& start = settings->Economy.StartLocationId;
    loader->LoadLocation(start, surfing->GetOrCreateLocation(start));
}

void DebugMenu::Btn_PlacePet() { DeveloperPetPlacement::PlaceNewPet(); }

void DebugMenu::Btn_ShowStory() {
    auto* story = Get::Service<QuestStorySystem>();
    // Returning a void call is legal in a void function, so this logs and leaves in one statement.
    // The menu stays open when nothing was queued, and a missing story service gives the same
    // warning.
    if (!story || !story->QueueFirstStory()) return engine::Log::Warning("[Debug] the loaded location has no story scene");
    Hide();
}

void DebugMenu::Btn_SkipNight() {
    auto* clock = Get::Service<GameTimeService>();
    auto* loader = Get::Service<LocationLoadService>();
    // Null both when the loader is absent and when its current location does not resolve; the
    // clock is then left alone.
    const LocationInfo* location = loader ? loader->CurrentLocationInfo().TryGet() : nullptr;
    // The interval and result come from the loaded location, so the skip follows that location's
    // own settings.
    if (clock && location) clock->SkipNight(location->NightSkipInterval, location->NightSkipResult);
}

void DebugMenu::Btn_Orientation() {
    platform::Window* screen = engine::Application::Current().Device().Screen.get();
    if (!screen) return;
    const platform::Size size = screen->GetSize();
    // Asks for the sides swapped: 1920 by 1080 becomes 1080 by 1920, and a second press asks for
    // the first size again.
    screen->SetSize({size.Height, size.Width});
    // The window canvas keeps its height in portrait and its width in landscape.
    const bool portrait = size.Width > size.Height;
    // Climbs from the menu's own object through all its parents and sets every scaler on the way,
    // not just the nearest.
    for (engine::GameObject* o = &Owner(); o; o = o->Parent())
        if (auto* scaler = o->GetComponent<engine::CanvasScaler>()) scaler->Match = portrait ? 1.0f : 0.0f;
}

// This handler and the next three forward to one bulk operation of a system, and do nothing when
// that system is not registered.
void DebugMenu::Btn_UpgradeBuildings() {
    if (auto* buildings = Get::Service<BuildingsSystem>()) buildings->FullyUpgradeAllBuildings();
}

void DebugMenu::Btn_UnlockAllLocations() {
    if (auto* purchasing = Get::Service<LocationPurchasingSystem>()) purchasing->ForceUnlockAllLocations();
}

void DebugMenu::Btn_BuyAllBuildings() {
    if (auto* buildings = Get::Service<BuildingsSystem>()) buildings->BuyAllBuildings();
}

void DebugMenu::Btn_HireAllEmployees() {
    if (auto* buildings = Get::Service<BuildingsSystem>()) buildings->HireAllEmployees();
}

void DebugMenu::Btn_GrantManagerOffer() { GrantNextManagerOffer(); }

void DebugMenu::Btn_ShowAnalyticsEvents() {
    if (auto* manager = PopupManager::Instance()) manager->ShowPopup(PopupType::FBAnalyticsWindow);
}

// The bar is a separate component found through its current instance; with none present the press
// is ignored. The video and tutorial buttons below work the same way.
void DebugMenu::Btn_SwitchLanguage() {
    if (auto* bar = DebugLanguageBar::Current()) bar->SwitchState();
}

void DebugMenu::Btn_ShowVideoBar() {
    if (auto* bar = DebugVideoBar::Current()) bar->SwitchState();
}

void DebugMenu::Btn_ShowTutorialBar() {
    if (auto* bar = DebugTutorialWidget::Current()) bar->SwitchState();
}

// Sent over the view bus, so the menu needs no pointer to the viewer. DebugLogViewer subscribes in
// its Awake and opens itself on this event.
void DebugMenu::Btn_ShowLogViewer() { ViewEventBus::Publish(EventRequestShowLogViewer{}); }

void DebugMenu::Btn_DisableManagers() {
    auto* storage = Get::Service<ProgressStorageService>();
    if (!storage) return;
    // The list is emptied and a save forced before the event goes out, so a listener that reads
    // the progress finds no managers left.
    storage->ProgressData()->Managers.clear();
    storage->ForceSaveProgress();
    ViewEventBus::Publish(EventUpdatePaidManagers{});
    if (auto* ads = Get::Service<AdsService>()) ads->CreateAdsController(false);
}

void DebugMenu::Btn_SwitchVideoFailures() {
    platform::AdMediation* mediation = engine::Application::Current().Device().Ads.get();
    if (!mediation) return;
    mediation->SetForcedFailures(!mediation->ForcedFailures());
    // Reads the flag back after the switch, so the message reports the state the mediation
    // actually holds.
    engine::Log::Info("[Ads] videos {}", mediation->ForcedFailures() ? "fail to load and show" : "play again");
}

}  // namespace Tessarn::PopupSystem
