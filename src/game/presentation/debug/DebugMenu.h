#pragma once
#include <optional>
#include <string_view>

#include "game/economy/CurrencyType.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class InputField;
class Label;
class Toggle;
}  // namespace engine

namespace Tessarn::PopupSystem {

/// The developer and tester window: changes currencies, time, progress, buildings, locations,
/// orientation and paid managers directly, and toggles the developer bars. Its buttons are bound
/// by name in its template and call the services themselves.
class DebugMenu : public AbstractPopupBase {
    ENGINE_CLASS(DebugMenu, AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<DebugMenu>& c);
    DebugMenu() { WantsUpdates(engine::kUpdate); }

    PopupType Type() const override { return PopupType::DebugMenu; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }

    void Btn_AddCoins();
    void Btn_AddGems();
    void Btn_AddVolunteerCurrency();
    void Btn_SkipTime();
    void Btn_CleanIapHistory();
    void Btn_SpeedUp();
    void Btn_ResetProgress();
    void Btn_SkipNight();
    /// Puts a new pet into the loaded location.
    void Btn_PlacePet();
    void Btn_Orientation();
    void Btn_UpgradeBuildings();
    void Btn_UnlockAllLocations();
    void Btn_BuyAllBuildings();
    void Btn_HireAllEmployees();
    /// Owns the next paid manager offer, so its character shows.
    void Btn_GrantManagerOffer();
    /// Opens the list of the latest analytics and attribution records.
    void Btn_ShowAnalyticsEvents();
    void Btn_SwitchLanguage();
    void Btn_ShowVideoBar();
    void Btn_ShowTutorialBar();
    void Btn_ShowLogViewer();
    void Btn_DisableManagers();
    /// Switches the local video stand-in between playing and failing every load and show.
    void Btn_SwitchVideoFailures();
    void Btn_AntiAliasing();
    /// Shows the loaded location's first story scene through the window queue, once the menu has closed.
    void Btn_ShowStory();
    void Btn_ResetMerge() {}

    engine::Ref<engine::InputField> CoinsInputField;
    engine::Ref<engine::InputField> GemsInputField;
    engine::Ref<engine::InputField> VolunteerInputField;
    engine::Ref<engine::InputField> MinuteInputField;
    engine::Ref<engine::InputField> SpeedInputField;
    engine::Ref<engine::Toggle> SkipTutorOnProgressReset;

    void Update(float deltaTime) override;

protected:
    void OnShow(const PopupArgs& args) override;

private:
    /// The whole number typed into `field`; a text that is not one is logged and stops that button.
    std::optional<int> ReadNumber(const engine::Ref<engine::InputField>& field, std::string_view button) const;
    void AddCurrency(const engine::Ref<engine::InputField>& field, std::string_view button, CurrencyType type);
    void ResetProgress();
    void FillLabels();
    void ShowFrameStats();

    engine::Ref<engine::Label> _locationProgressText;
    engine::Ref<engine::Label> _incomePerHourText;
    engine::Ref<engine::Label> _frameStatsText;
    float _frameStatsAge = 0.0f;
};

}  // namespace Tessarn::PopupSystem
