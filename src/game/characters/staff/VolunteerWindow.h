#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "game/characters/pets/ui/PetLevelUpWindow.h"
#include "game/presentation/windows/AbstractPopupBase.h"
#include "game/progress/ProgressEnums.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Tessarn {

class CardItemWidget;
class CharacterBioEntryWidget;
class VolunteerCardViewOrigin;
class ViewOrigin;

/// What the volunteer window shows: the card, its stat lines (asked again at every redraw) and its biography.
struct VolunteerWindowArgs {
    engine::Shared<Tessarn::VolunteerCardViewOrigin> VolunteerCardViewOrigin;
    std::function<std::vector<std::string>()> StatEntries;
    std::vector<std::string> BioEntries;
};

/// One volunteer card in detail: its stats and biography, its working speed now and at the next
/// level, its shards and price, and its upgrade; locked and top-level cards show their own content.
class VolunteerWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(VolunteerWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<VolunteerWindow>& c);
    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::VolunteerWindow; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }

    /// Raised by the arrows: true for the next card, false for the previous, with the shown card's kind.
    engine::Multicast<bool, CardType> OnNextClick;

    /// Shows another card; the former card's refreshes are no longer heard.
    void ShowData(const VolunteerWindowArgs& args);
    void UpdateUi();
    const std::optional<VolunteerWindowArgs>& Args() const { return _args; }

    engine::Ref<engine::Label> _volunteerName;
    engine::Ref<CardItemWidget> _itemWidget;
    std::vector<engine::Ref<CharacterBioEntryWidget>> _volunteerStats;
    engine::Ref<engine::GameObject> _unlockedBioHolder;
    engine::Ref<engine::Label> _unlockedBioText;
    engine::Ref<engine::Button> _prevVolunteerButton;
    engine::Ref<engine::Button> _nextVolunteerButton;
    engine::Ref<engine::GameObject> _volunteerUnlockedContent;
    engine::Ref<engine::Label> _upgradeCurrentWorkSpeed;
    engine::Ref<engine::Label> _upgradeNextLevelWorkSpeed;
    engine::Ref<engine::Label> _cardsProgress;
    engine::Ref<engine::Label> _currencyToUpgrade;
    engine::Color _enoughCurrencyColor{0.29f, 0.23f, 0.31f, 1};
    engine::Color _notEnoughCurrencyColor{0.9f, 0.3f, 0.3f, 1};
    engine::Ref<engine::Button> _upgradeButton;
    engine::Ref<engine::GameObject> _volunteerLockedContent;
    engine::Ref<engine::Label> _unlockAtText;
    engine::Ref<engine::GameObject> _volunteerLMaxedContent;
    engine::Ref<engine::Label> _unlockMaxWorkSpeed;

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void OnHide() override;
    void MapButtonClickCallbacks() override;

private:
    void ClearArgs();
    void OnRefresh(ViewOrigin&);
    void Btn_Upgrade();
    void Btn_Previous();
    void Btn_Next();

    std::optional<VolunteerWindowArgs> _args;
};

/// A volunteer card rose a level: its face and name, and its working speed running from the old
/// value to the new one.
class VolunteerLevelUpWindow : public LevelUpWindow {
    ENGINE_CLASS(VolunteerLevelUpWindow, LevelUpWindow)
public:
    static void Describe(engine::ClassBuilder<VolunteerLevelUpWindow>& c);
    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::VolunteerLevelUpWindow; }
    static constexpr float AnimationDuration = 1.0f;

    engine::Ref<CardItemWidget> _avatarWidget;
    engine::Ref<engine::Label> _speedValue;

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
};

}  // namespace Tessarn
