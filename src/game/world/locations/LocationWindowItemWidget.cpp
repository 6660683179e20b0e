#include "game/world/locations/LocationWindowItemWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/StringUtils.h"
#include "game/presentation/badges/UINotificationService_old.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progression/tutorial/TutorialElement.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationItems.h"

namespace Tessarn {

namespace {
// Locked pictures are drawn greyed out.
constexpr engine::Color kLockedTint{0.55f, 0.55f, 0.58f, 1.0f};
constexpr engine::Color kOpenTint{1, 1, 1, 1};

void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (auto* o = part.TryGet(); o && o->ActiveSelf() != shown) o->SetActive(shown);
}
}  // namespace

void LocationWindowItemWidget::Describe(engine::ClassBuilder<LocationWindowItemWidget>& c) {
    c.Field<&LocationWindowItemWidget::_backgroundNormal>("_backgroundNormal")
        .Field<&LocationWindowItemWidget::_backgroundSelected>("_backgroundSelected")
        .Field<&LocationWindowItemWidget::_icon>("_icon")
        .Field<&LocationWindowItemWidget::_lockIcon>("_lockIcon")
        .Field<&LocationWindowItemWidget::_coinText>("_coinText")
        .Field<&LocationWindowItemWidget::_titleText>("_titleText")
        .Field<&LocationWindowItemWidget::_descriptionText>("_descriptionText")
        .Field<&LocationWindowItemWidget::_youAreHere>("_youAreHere")
        .Field<&LocationWindowItemWidget::_progressBar>("_progressBar")
        .Field<&LocationWindowItemWidget::_progressFill>("_progressFill")
        .Field<&LocationWindowItemWidget::_progressText>("_progressText")
        .Field<&LocationWindowItemWidget::_travelGroup>("_travelGroup")
        .Field<&LocationWindowItemWidget::_travelButton>("_travelButton")
        .Field<&LocationWindowItemWidget::_unlockGroup>("_unlockGroup")
        .Field<&LocationWindowItemWidget::_unlockButton>("_unlockButton")
        .Field<&LocationWindowItemWidget::_coinPanel>("_coinPanel")
        .Field<&LocationWindowItemWidget::_notificationDot>("_notificationDot")
        .Field<&LocationWindowItemWidget::_comingSoon>("_comingSoon")
        .Field<&LocationWindowItemWidget::_lockedCondition>("_lockedCondition");
}

LocationWindowItemWidget::LocationWindowItemWidget() { WantsUpdates(engine::kUpdate); }

std::int32_t LocationWindowItemWidget::ProgressPercent(float fill) {
    if (!(fill > 0)) return 0;
    // A hair's tolerance: 0.29f x 100 lands just above 29 and must not show 30.
    const double percent = std::ceil(static_cast<double>(fill) * 100.0 - 1e-3);
    return static_cast<std::int32_t>(std::clamp(percent, 0.0, 100.0));
}

void LocationWindowItemWidget::Set(engine::Shared<RegularLocationItemViewOrigin> origin) {
    _origin = std::move(origin);
    _shownState = -1;
    if (!_origin) return;
    const std::string& id = _origin->LocationId;
    if (auto* title = _titleText.TryGet())
        title->SetText(LocalizationUtils::ApplyText({.Key = id + ".Name", .ESheet = ESheet::Locations}));
    if (auto* description = _descriptionText.TryGet())
        description->SetText(LocalizationUtils::ApplyText({.Key = id + ".Description", .ESheet = ESheet::Locations}));
    if (auto* icon = _icon.TryGet()) {
        const std::string picture = _origin->GetLocationIcon();
        if (!picture.empty()) icon->Svg = picture;
    }
    if (auto* coins = _coinText.TryGet())
        coins->SetText("<sprite=1> " + Utils::StringUtils::GetNumberWithSpaces(_origin->SoftCurrency.Value(), 0));
    bool dot = false;
    if (auto* dots = Get::Service<UINotificationService_old>())
        if (auto it = dots->LandmarkLocationNotification.find(id); it != dots->LandmarkLocationNotification.end())
            dot = it->second;
    Show(_notificationDot, dot);
    // The row's two buttons are pointed at by location id: unlocking and travelling.
    if (auto* element = BindTutorialActivation(_unlockButton.TryGet(), engine::Bind<&LocationWindowItemWidget::Btn_Open>(this)))
        element->SetCollectionArgAndRegister(id);
    if (auto* element = BindTutorialActivation(_travelButton.TryGet(), engine::Bind<&LocationWindowItemWidget::Btn_Travel>(this)))
        element->SetCollectionArgAndRegister(id);
    UpdateUiState(_origin->LocationItemState.Value());
}

void LocationWindowItemWidget::UpdateUiState(LocationState state) {
    _shownState = static_cast<std::int32_t>(state);
    const bool current = state == LocationState::Current;
    const bool completed = state == LocationState::CompletedAndLocked;
    const bool locked = state == LocationState::Locked;
    Show(_unlockGroup, state == LocationState::AvailableForPurchase);
    Show(_travelGroup, state == LocationState::AvailableToVisit);
    Show(_comingSoon, state == LocationState::ComingSoon);
    Show(_youAreHere, current);
    Show(_backgroundSelected, current);
    Show(_coinPanel, current);
    Show(_backgroundNormal, !current);
    Show(_lockIcon, locked);
    Show(_lockedCondition, locked);
    Show(_progressBar, current || completed);
    if (auto* icon = _icon.TryGet()) icon->Tint = locked ? kLockedTint : kOpenTint;
    if (!current && !completed) return;
    float fill = 1;
    std::string text = LocalizationUtils::ApplyText({.Key = "Complete", .ESheet = ESheet::Common});
    if (current) {
        const auto& progress = Get::ViewVars().CurrentQuestsProgress.Value();
        fill = progress ? progress->GetFillPercent() : 0;
        text = std::to_string(ProgressPercent(fill)) + "%";
    }
    if (auto* bar = _progressFill.TryGet()) bar->FillAmount = std::clamp(fill, 0.0f, 1.0f);
    if (auto* label = _progressText.TryGet()) label->SetText(text);
}

void LocationWindowItemWidget::Update(float) {
    if (_origin && static_cast<std::int32_t>(_origin->LocationItemState.Value()) != _shownState)
        UpdateUiState(_origin->LocationItemState.Value());
}

void LocationWindowItemWidget::Btn_Open() {
    if (_origin) ViewEventBus::Publish(EventRequestLocationPurchase{.LocationId = _origin->LocationId});
}

void LocationWindowItemWidget::Btn_Travel() {
    if (_origin) ViewEventBus::Publish(EventRequestLocationTravel{.LocationId = _origin->LocationId});
}

engine::RectTransform* LocationWindowItemWidget::ActionRectTransform() const {
    auto* group = _unlockGroup.TryGet();
    return group ? group->GetComponent<engine::RectTransform>() : nullptr;
}

void LocationWindowItemWidget::OnEnable() {
    if (auto* b = _unlockButton.TryGet()) b->OnClick.Add(engine::Bind<&LocationWindowItemWidget::Btn_Open>(this));
    if (auto* b = _travelButton.TryGet()) b->OnClick.Add(engine::Bind<&LocationWindowItemWidget::Btn_Travel>(this));
}

void LocationWindowItemWidget::OnDisable() {
    if (auto* b = _unlockButton.TryGet()) b->OnClick.Remove(engine::Bind<&LocationWindowItemWidget::Btn_Open>(this));
    if (auto* b = _travelButton.TryGet()) b->OnClick.Remove(engine::Bind<&LocationWindowItemWidget::Btn_Travel>(this));
}

void LocationWindowItemWidget::SwitchOff() {
    // A row back in the pool is no place to point at.
    for (engine::Button* button : {_unlockButton.TryGet(), _travelButton.TryGet()})
        if (auto* element = button ? button->Owner().GetComponent<TutorialElement>() : nullptr; element && !element->CollectionArg.empty()) {
            element->SendRegistrationEvent(false);
            element->CollectionArg.clear();
        }
    _origin = {};
    AbstractBaseViewUI::SwitchOff();
}

}  // namespace Tessarn
