#pragma once
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/characters/staff/LocationVolunteerEconomy.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Tessarn {

class Card;
class CardItemWidget;
class VolunteerCardViewOrigin;
struct EventCardUpgraded;

/// One row of a building's volunteers tab: a post (a shift) with its card, the shift's hours and
/// the speeds, or the level the card still needs and the way to its window.
class VolunteerInfo : public AbstractBaseViewUI {
    ENGINE_CLASS(VolunteerInfo, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<VolunteerInfo>& c);

    void Set(const LocationVolunteerEconomy& post, std::int32_t shiftIndex);
    void UpdateUiState(const Card& card);
    void SetSpecification(const Card& card);
    /// Asks for the window of the row's card.
    void OnUpgradeButtonClick();

    void SwitchOn() override;
    void SwitchOff() override;

    const LocationVolunteerEconomy& Post() const { return _post; }
    const engine::Shared<VolunteerCardViewOrigin>& CardOrigin() const { return _volunteerCardOrigin; }

    engine::Ref<CardItemWidget> _cardItem;
    engine::Ref<engine::Label> _volunteerName;
    engine::Ref<engine::Label> _shiftNumber;
    engine::Ref<engine::Label> _shiftTimeRangeValue;
    engine::Ref<engine::Label> _workSpeedValue;
    engine::Ref<engine::Label> _walkSpeed;
    engine::Ref<engine::Button> _upgradeButton;
    engine::Ref<engine::Label> _requiredLevel;
    engine::Ref<engine::GameObject> _availableForWorkBlock;
    engine::Ref<engine::GameObject> _needUpgradeBlock;
    engine::Color _activeColor{1, 1, 1, 1};
    engine::Color _inactiveColor{0.7f, 0.7f, 0.7f, 1};
    engine::Ref<engine::Image> _backgroundImage;
    engine::Color _oddColor{1, 1, 1, 1};
    engine::Color _evenColor{1, 1, 1, 1};

private:
    void HandleCardUpgraded(const EventCardUpgraded& e);

    engine::Shared<VolunteerCardViewOrigin> _volunteerCardOrigin;
    LocationVolunteerEconomy _post;
};

}  // namespace Tessarn
