/*
 * Lists buildings as pooled rows and turns a tap on a row into a purchase or skip request on
 * ViewEventBus. The panel collects the view-models from BuildingViews, orders them and hands one
 * to each row through Set. From then on the row follows its building's State by itself and swaps
 * between its available and purchased faces. A change in BuildingViews only sets _refreshPending,
 * and the next Update rebuilds the whole list.
 */
#include "game/world/buildings/management/ManagementBuildingsPanel.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progression/tutorial/HintClickElement.h"
#include "game/progression/tutorial/TutorialElement.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingRequestEvents.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/buildings/widgets/BuildingStates.h"

namespace Tessarn {

// ---- Row ----

void ManagementDefaultBuildingItem::Describe(engine::ClassBuilder<ManagementDefaultBuildingItem>& c) {
    c.Field<&ManagementDefaultBuildingItem::_availableState>("_availableState")
        .Field<&ManagementDefaultBuildingItem::_purchasedState>("_purchasedState")
        .Field<&ManagementDefaultBuildingItem::_hintClickElement>("_hintClickElement")
        .Field<&ManagementDefaultBuildingItem::_purchaseButton>("_purchaseButton");
}

// Paired with OnDisable, so a row that is put away and shown again has one click handler rather
// than a growing number.
void ManagementDefaultBuildingItem::OnEnable() {
    if (auto* button = _purchaseButton.TryGet())
        button->OnClick.Add(engine::Bind<&ManagementDefaultBuildingItem::Btn_PurchaseBuilding>(this));
}

void ManagementDefaultBuildingItem::OnDisable() {
    if (auto* button = _purchaseButton.TryGet()) {
        button->OnClick.Remove(engine::Bind<&ManagementDefaultBuildingItem::Btn_PurchaseBuilding>(this));
        // A row put away must not be found by a lesson in place of the row now showing its building.
        if (auto* element = button->Owner().GetComponent<TutorialElement>(); element && !element->CollectionArg.empty())
            element->SendRegistrationEvent(false);
    }
    StopFollowingState();
}

void ManagementDefaultBuildingItem::SwitchOff() {
    StopFollowingState();
    AbstractBaseViewUI::SwitchOff();
}

// _followedOrigin names the building whose State holds this row's listener, while _origin stays
// set after the row is put away. Clearing it lets OnDisable, SwitchOff and Set each call this in
// any order.
void ManagementDefaultBuildingItem::StopFollowingState() {
    if (!_followedOrigin) return;
    _followedOrigin->State.RemoveListener(
        EventVariable<BuildingState>::Listener::Of<&ManagementDefaultBuildingItem::OnState>(this));
    _followedOrigin = nullptr;
}

void ManagementDefaultBuildingItem::Set(engine::Shared<BuildingViewOrigin> origin, bool lastElement) {
    // A reused row must leave its former building first, or that building's state changes would
    // still switch the faces of this row.
    StopFollowingState();
    _origin = std::move(origin);
    // Stored before the State listener is attached, because attaching calls OnState at once and
    // OnState passes the flag on to the available face.
    _isLastElement = lastElement;
    if (!_origin) return;
    _followedOrigin = _origin;
    _origin->State.AddListener(EventVariable<BuildingState>::Listener::Of<&ManagementDefaultBuildingItem::OnState>(this),
                               true);
    Subscribe<EventCurrencyChanged>(engine::Bind<&ManagementDefaultBuildingItem::OnCurrencyChanged>(this), true);
    if (auto* available = _availableState.TryGet()) available->RefreshButton();
    if (auto* hint = _hintClickElement.TryGet()) hint->SetAndRegisterId(_origin->EconomyId);
    // A lesson finds the row of one building by its economy id, and its tap buys as the button does.
    if (auto* element = BindTutorialActivation(_purchaseButton.TryGet(),
                                               engine::Bind<&ManagementDefaultBuildingItem::Btn_PurchaseBuilding>(this)))
        element->SetCollectionArgAndRegister(_origin->EconomyId);
    SubscribeOnView<EventBuildingConstructionFinished>(
        engine::Bind<&ManagementDefaultBuildingItem::OnConstructionFinished>(this), true);
}

// Open shows the purchased face and every other state the available one, so one of the two is
// active at a time. Only the face being shown is filled.
void ManagementDefaultBuildingItem::OnState(BuildingState state) {
    if (!_origin) return;
    const bool open = state == BuildingState::Open;
    auto* available = _availableState.TryGet();
    auto* purchased = _purchasedState.TryGet();
    if (available) available->Owner().SetActive(!open);
    if (purchased) purchased->Owner().SetActive(open);
    if (open) {
        if (purchased) purchased->Set(*_origin);
    } else if (available) {
        available->Set(_origin, _isLastElement);
        available->RefreshButton();
    }
}

void ManagementDefaultBuildingItem::OnCurrencyChanged(const EventCurrencyChanged& changed) {
    // Only soft currency matters here, and an open building shows the purchased face, which has no
    // button to refresh.
    if (changed.Type != CurrencyType::Soft || !_origin || _origin->State.Value() == BuildingState::Open) return;
    if (auto* available = _availableState.TryGet()) available->RefreshButton();
}

void ManagementDefaultBuildingItem::OnConstructionFinished(const EventBuildingConstructionFinished& finished) {
    // The event is announced for whichever building has finished, so each row picks out its own by
    // id.
    if (!_origin || finished.BuildingId != _origin->BuildingId) return;
    if (auto* available = _availableState.TryGet()) available->UpgradeProgress();
}

void ManagementDefaultBuildingItem::Btn_PurchaseBuilding() {
    // Hiding may hand this row back to its pool: the request is made from copies.
    const engine::Shared<BuildingViewOrigin> origin = _origin;
    if (auto* manager = PopupSystem::PopupManager::Instance())
        manager->HidePopupByType(PopupSystem::PopupType::ManagementWindow);
    if (!origin) return;
    // The two requests use different keys: a running construction is skipped by BuildingId, while
    // a purchase is asked for by EconomyId.
    if (origin->IsBuildingUnderConstruction())
        ViewEventBus::Publish(EventBoostBuildingLevelUpWithHardCurrency{.BuildingId = origin->BuildingId});
    else
        ViewEventBus::Publish(EventRequestPurchaseBuilding{.EconomyId = origin->EconomyId});
}

// ---- Panel ----

void ManagementBuildingsPanel::Describe(engine::ClassBuilder<ManagementBuildingsPanel>& c) {
    c.Field<&ManagementBuildingsPanel::_serviceBuildingsRoot>("_serviceBuildingsRoot")
        .Field<&ManagementBuildingsPanel::_serviveScrollRect>("_serviveScrollRect");
}

// Without update calls a pending refresh would never be carried out.
ManagementBuildingsPanel::ManagementBuildingsPanel() { WantsUpdates(engine::kUpdate); }

void ManagementBuildingsPanel::OnEnable() {
    // The pool is made on the first enable and reused on later ones. A missing root gives it an
    // empty reference.
    if (!_defaultBuildingsPool) {
        auto* root = _serviceBuildingsRoot.TryGet();
        _defaultBuildingsPool = std::make_unique<ViewPool<ManagementDefaultBuildingItem>>(
            root ? engine::Ref<engine::GameObject>(&root->Owner()) : engine::Ref<engine::GameObject>(),
            TemplatePath::UI_ManagementWndBuildingItem);
    }
    Get::ViewVars().BuildingViews.KeyModified.Add(engine::Bind<&ManagementBuildingsPanel::OnBuildingViewChanged>(this));
    RefreshServiceBuildings();
}

void ManagementBuildingsPanel::OnDisable() {
    Get::ViewVars().BuildingViews.KeyModified.Remove(engine::Bind<&ManagementBuildingsPanel::OnBuildingViewChanged>(this));
    // A rebuild still waiting can be dropped, because OnEnable rebuilds the list anyway.
    _refreshPending = false;
    if (_defaultBuildingsPool) _defaultBuildingsPool->ReleaseAll();
}

void ManagementBuildingsPanel::OnBuildingViewChanged(const std::string&, const engine::Ref<BuildingView>&) {
    // Announced from inside a building's own change (possibly a row's listener): the list is
    // rebuilt on the next frame rather than under the announcer's feet.
    _refreshPending = true;
}

void ManagementBuildingsPanel::Update(float) {
    if (!_refreshPending) return;
    // Cleared before the rebuild, so a change announced while rebuilding asks for another pass on
    // the next frame instead of being lost.
    _refreshPending = false;
    RefreshServiceBuildings();
}

std::vector<engine::Shared<BuildingViewOrigin>> ManagementBuildingsPanel::Ordered(
    std::vector<engine::Shared<BuildingViewOrigin>> origins) {
    // Open at cost 50, not open at 300 and not open at 100 come out as 100, 300, then the open one
    // at 50. Equal costs within a group keep the order they came in.
    std::stable_sort(origins.begin(), origins.end(), [](const auto& a, const auto& b) {
        const bool aOpen = a->State.Value() == BuildingState::Open;
        const bool bOpen = b->State.Value() == BuildingState::Open;
        // When just one of the two is open, a goes first exactly if it is the one that isn't.
        if (aOpen != bOpen) return !aOpen;
        return a->GetBuildingLevelUpCost() < b->GetBuildingLevelUpCost();
    });
    return origins;
}

void ManagementBuildingsPanel::RefreshServiceBuildings() {
    // The pool exists only after the first OnEnable, so an earlier call does nothing.
    if (!_defaultBuildingsPool) return;
    // All rows go back before new ones are taken, so the rebuild can reuse them and no row is left
    // showing an old entry.
    _defaultBuildingsPool->ReleaseAll();
    std::vector<engine::Shared<BuildingViewOrigin>> origins;
    // Entries whose view is gone or has no view-model yet are left out of the list.
    for (const auto& [id, viewRef] : Get::ViewVars().BuildingViews.Entries())
        if (auto* view = viewRef.TryGet(); view && view->Origin()) origins.push_back(view->Origin());
    origins = Ordered(std::move(origins));
    const auto closedCount = std::count_if(origins.begin(), origins.end(),
                                           [](const auto& o) { return o->State.Value() == BuildingState::Closed; });
    int index = 0;
    for (const auto& origin : origins) {
        ManagementDefaultBuildingItem* row = _defaultBuildingsPool->GetView(true);
        // With no row to be had the list simply ends here, keeping the rows already filled.
        if (!row) break;
        // The place under the root is set explicitly, so the order on screen doesn't depend on
        // which row the pool hands out.
        row->Transform().SetSiblingIndex(index);
        // Named by the building, so that a script can tap a row's button.
        row->SetName(origin->BuildingId);
        // With a closedCount of 3 the row at index 2 gets the flag; with 0 no row does, since
        // index + 1 starts at 1.
        row->Set(origin, index + 1 == closedCount);
        ++index;
    }
    // Every rebuild resets the scroll position, including one caused by a building change while
    // the list is open.
    if (auto* scroll = _serviveScrollRect.TryGet()) scroll->SetNormalizedPosition({0, 1});
}

std::vector<ManagementDefaultBuildingItem*> ManagementBuildingsPanel::Rows() const {
    // Before the first enable there is no pool, and callers get an empty list.
    return _defaultBuildingsPool ? _defaultBuildingsPool->SpawnedList() : std::vector<ManagementDefaultBuildingItem*>{};
}

// Publishes the purchase request directly: unlike the row's button, it neither hides the window
// nor checks for a running construction.
void ManagementBuildingsPanel::Tutor_RequestBuildingPurchase(const std::string& economyId) {
    ViewEventBus::Publish(EventRequestPurchaseBuilding{.EconomyId = economyId});
}

}  // namespace Tessarn
