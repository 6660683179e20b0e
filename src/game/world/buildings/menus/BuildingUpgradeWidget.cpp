/*
 * Draws one selectable entry of the upgrades panel and reports presses on it. Set writes the
 * level, badges and purchased flag, clears the selection, paints the colours at once and
 * subscribes to the view events. The button, a tutorial step and EventActivateBuildingUpgradePanel
 * all end in Activate, which only calls OnActivated; the receiver marks the selection by calling
 * SetToggleState. RefreshState then derives the colours from _isSelected and _isPurchased.
 */
#include "game/world/buildings/menus/BuildingUpgradeWidget.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/progression/tutorial/TutorialElement.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingRequestEvents.h"
#include "game/world/buildings/menus/UpgradeWidgetTimer.h"

namespace Tessarn {

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.TryGet()) o->SetActive(shown);
}
}  // namespace

void BuildingUpgradeWidget::Describe(engine::ClassBuilder<BuildingUpgradeWidget>& c) {
    c.Field<&BuildingUpgradeWidget::_iconImage>("_iconImage")
        .Field<&BuildingUpgradeWidget::_backImage>("_backImage")
        .Field<&BuildingUpgradeWidget::_levelRoot>("_levelRoot")
        .Field<&BuildingUpgradeWidget::_levelText>("_levelText")
        .Field<&BuildingUpgradeWidget::_lvlUpAbilityImage>("_lvlUpAbilityImage")
        .Field<&BuildingUpgradeWidget::_firstPurchaseObject>("_firstPurchaseObject")
        .Field<&BuildingUpgradeWidget::_tutorialElement>("_tutorialElement")
        .Field<&BuildingUpgradeWidget::_upgradeTimer>("_upgradeTimer")
        .Field<&BuildingUpgradeWidget::_iconColorActive>("_iconColorActive")
        .Field<&BuildingUpgradeWidget::_iconColorDisabled>("_iconColorDisabled")
        .Field<&BuildingUpgradeWidget::_iconColorSelected>("_iconColorSelected")
        .Field<&BuildingUpgradeWidget::_backIconActive>("_backIconActive")
        .Field<&BuildingUpgradeWidget::_backIconDisabled>("_backIconDisabled")
        .Field<&BuildingUpgradeWidget::_backIconSelected>("_backIconSelected")
        .Operation<&BuildingUpgradeWidget::Activate>("Activate");
}

// Ends a fade that is still running, since its target is this widget.
BuildingUpgradeWidget::~BuildingUpgradeWidget() { StopSwitchState(); }

// A press on the widget itself selects it.
void BuildingUpgradeWidget::OnEnable() {
    if (auto* button = Owner().GetComponent<engine::Button>()) button->OnClick.Add<&BuildingUpgradeWidget::Activate>(this);
}

// Mirrors OnEnable; without the removal, a widget enabled a second time would have its handler on
// the button twice.
void BuildingUpgradeWidget::OnDisable() {
    if (auto* button = Owner().GetComponent<engine::Button>()) button->OnClick.Remove<&BuildingUpgradeWidget::Activate>(this);
}

void BuildingUpgradeWidget::SetIcon(const Sprite& icon) {
    // An empty sprite leaves the current picture in place rather than blanking it.
    if (auto* image = _iconImage.TryGet(); image && !icon.empty()) image->Svg = icon;
}

bool BuildingUpgradeWidget::ShowsLevel() const { return _levelRoot.TryGet() && _levelRoot->ActiveSelf(); }
bool BuildingUpgradeWidget::ShowsLevelUpArrow() const {
    return _lvlUpAbilityImage.TryGet() && _lvlUpAbilityImage->ActiveSelf();
}
bool BuildingUpgradeWidget::ShowsFirstPurchase() const {
    return _firstPurchaseObject.TryGet() && _firstPurchaseObject->ActiveSelf();
}

void BuildingUpgradeWidget::Set(const std::string& id, const std::string& buildingId, std::int32_t level,
                                std::int32_t maxLevel, bool donateItem, bool available) {
    UpgradeId = id;
    _isDonateItem = donateItem;
    Show(_levelRoot, level > 0);
    if (auto* text = _levelText.TryGet()) text->SetText(std::to_string(level));
    // At level 0 of 3 an available step shows the first-purchase mark, and at level 2 of 3 it
    // shows the arrow. At level 3 of 3 neither appears, whatever the available flag says.
    Show(_lvlUpAbilityImage, available && level > 0 && level < maxLevel);
    Show(_firstPurchaseObject, available && level == 0 && maxLevel > 0);
    // Has to be set before the refreshes below, which read it to choose the colours.
    _isPurchased = level > 0;
    if (auto* timer = _upgradeTimer.TryGet()) timer->Set(buildingId, id);
    // SwitchOff starts a fade through RefreshState, so the instant refresh must come after it:
    // that call kills the fade and puts the final tint on at once.
    SwitchOff();
    RefreshState(true);
    Listen();
}

void BuildingUpgradeWidget::SwitchOff() {
    AbstractBaseViewUI::SwitchOff();
    _isSelected = false;
    RefreshState(false);
}

void BuildingUpgradeWidget::Listen() {
    // Every start or finish may change which clock the row shows.
    const engine::Ref<BuildingUpgradeWidget> self(this);
    // One generic lambda serves four event types because it ignores the event's content. It
    // reaches the widget through a Ref and tests it on each call, so a widget that is gone is
    // skipped.
    auto refresh = [self](const auto&) {
        if (auto* widget = self.TryGet()) widget->RefreshTimer();
    };
    SubscribeOnView<EventBuildingResearchStarted>(
        engine::Delegate<void(const EventBuildingResearchStarted&)>::Bound(self, refresh), true);
    SubscribeOnView<EventBuildingUpgradeFinished>(
        engine::Delegate<void(const EventBuildingUpgradeFinished&)>::Bound(self, refresh), true);
    SubscribeOnView<EventBuildingConstructionStarted>(
        engine::Delegate<void(const EventBuildingConstructionStarted&)>::Bound(self, refresh), true);
    SubscribeOnView<EventBuildingResearchFinished>(
        engine::Delegate<void(const EventBuildingResearchFinished&)>::Bound(self, refresh), true);
    SubscribeOnView<EventActivateBuildingUpgradePanel>(engine::Bind<&BuildingUpgradeWidget::OnActivatePanel>(this), true);
}

void BuildingUpgradeWidget::RefreshTimer() {
    if (auto* timer = _upgradeTimer.TryGet()) {
        timer->UpdateUi();
        timer->SetTimerSelectedState(_isSelected);
    }
}

void BuildingUpgradeWidget::OnActivatePanel(const EventActivateBuildingUpgradePanel& e) {
    // The event goes to each subscribed widget, and the id picks the one that reacts.
    if (e.UpgradeId == UpgradeId) Activate();
}

void BuildingUpgradeWidget::Activate() {
    if (!OnActivated.IsEmpty()) OnActivated(UpgradeId);
}

void BuildingUpgradeWidget::SetToggleState(bool selected) {
    _isSelected = selected;
    if (auto* timer = _upgradeTimer.TryGet()) timer->SetTimerSelectedState(selected);
    RefreshState(false);
}

void BuildingUpgradeWidget::StopSwitchState() {
    if (_switchStateSeq.IsActive()) _switchStateSeq.Kill();
    _switchStateSeq = {};
}

// Selection wins over purchase, so a selected entry that is not bought yet still gets the selected
// colours. The background changes at once in either mode; only the icon fades.
void BuildingUpgradeWidget::RefreshState(bool instantly) {
    StopSwitchState();
    const engine::Color icon = _isSelected ? _iconColorSelected : _isPurchased ? _iconColorActive : _iconColorDisabled;
    const engine::Color back = _isSelected ? _backIconSelected : _isPurchased ? _backIconActive : _backIconDisabled;
    if (auto* image = _backImage.TryGet()) image->Tint = back;
    auto* image = _iconImage.TryGet();
    if (!image) return;
    if (instantly) {
        image->Tint = icon;
        return;
    }
    // The callbacks hold a Ref to the icon and do nothing once it is gone. The getter reads the
    // tint the icon has now, so a fade that replaces an unfinished one goes on from the colour
    // reached instead of jumping.
    const engine::Ref<engine::Icon> ref(image);
    _switchStateSeq = engine::Tweens::To<engine::Color>(
                          [ref] { return ref ? ref->Tint : engine::Color{}; },
                          [ref](const engine::Color& c) {
                              if (ref) ref->Tint = c;
                          },
                          icon, kSwitchStateSeconds)
                          .SetTarget(*this);
}

void BuildingUpgradeWidget::RegisterForTutorial(const std::string& id) {
    auto* element = _tutorialElement.TryGet();
    if (!element) return;
    // Set before the registration, so the element has its action by the time it can be found under
    // the id.
    element->SetActivationEvent(engine::Bind<&BuildingUpgradeWidget::Activate>(this));
    element->SetCollectionArgAndRegister(id);
}

}  // namespace Tessarn
