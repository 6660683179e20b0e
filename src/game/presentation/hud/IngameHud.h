#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/presentation/hud/TutorHudContentType.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace Tessarn {
class HudCurrencyPanel;
class PiggyBankButtonWidget;
class QuestHudWidgetContainer;
class QuestViewOrigin;
}  // namespace Tessarn

namespace Tessarn::PopupSystem {

/// The window that stays open over the world: currency counters, location name, clock, daily
/// balance, quests, shop and the notice columns. It sits behind every other window, takes no back
/// key and does not lock world input. Other windows hide its secondary panels while they are open.
class IngameHud : public AbstractPopupBase {
    ENGINE_CLASS(IngameHud, AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<IngameHud>& c);

    PopupType Type() const override { return PopupType::IngameHud; }
    bool IsLockInput() const override { return false; }
    bool IsCustomSiblingIndex() const override { return true; }
    int CustomSiblingIndex() const override { return 0; }

    /// Hides the secondary panels while at least one blocker (compared by identity) is registered.
    void BlockSecondaryPanels(const void* blocker);
    /// Shows them again when the last blocker leaves; an unknown blocker changes nothing.
    void UnblockSecondaryPanels(const void* blocker);
    std::size_t SecondaryPanelsBlockerCount() const { return _secondaryPanelsBlockers.size(); }

    /// Shows exactly the tutorial parts whose key has all its bits in `types`.
    void EnableTutorialContent(std::int32_t types);
    void EnableTutorialBlocker(bool active);
    void SetQuests(const std::vector<engine::Shared<QuestViewOrigin>>& quests);

    PiggyBankButtonWidget* PiggyBankButton() const { return _piggyBankButton.TryGet(); }

    /// Where flying reward icons of each currency end.
    engine::Ref<engine::RectTransform> CurrencySoftRewardPoint;
    engine::Ref<engine::RectTransform> CurrencyHardRewardPoint;
    engine::Ref<engine::RectTransform> CurrencyVolunteerRewardPoint;
    engine::Ref<HudCurrencyPanel> CurrencyPanel;

protected:
    void OnShow(const PopupArgs& args) override;
    void OnHide() override;
    void MapButtonClickCallbacks() override;
    void OnDestroy() override;

private:
    void OnLocationChanged(const std::optional<std::string>& locationId);
    void OnShopButton();
    void OnSettingsButton();
    void OnMapButton();
    void OnBuildButton();
    void StopListeningToLocation();

    std::vector<engine::Ref<engine::GameObject>> _secondaryPanels;
    engine::Ref<PiggyBankButtonWidget> _piggyBankButton;
    engine::Ref<QuestHudWidgetContainer> _questsContainer;
    engine::Ref<engine::Button> _shopButton;
    engine::Ref<engine::Button> _settingsButton;
    engine::Ref<engine::Button> _mapButton;
    engine::Ref<engine::Button> _buildButton;
    engine::Ref<engine::Label> _locationNameText;
    TutorialHudContentDictionary _tutorHudContent;
    engine::Ref<engine::GameObject> _tutorialBlocker;
    std::unordered_set<const void*> _secondaryPanelsBlockers;
    bool _listensToLocation = false;
};

}  // namespace Tessarn::PopupSystem
