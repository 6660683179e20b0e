/*
 * Keeps the HUD's purchase buttons in step with three observable view values: the open bundles,
 * the advertised managers and the adoption pass flag. Start attaches the listeners and OnDestroy
 * takes them off. Manager pages are fixed objects that are shown or hidden, while countdown
 * buttons come from a pool and are given back and made anew on each bundle change. _bundleButtons
 * records which countdowns are up, and each of them leaves through ReleaseBundleButton, so that
 * carousel, table and pool agree.
 */
#include "game/shop/marketing/MarketingButtonGroup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/time/DateTime.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/presentation/views/ViewPool.h"
#include "game/presentation/widgets/UiCarouselView.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/progress/ProgressModel.h"
#include "game/progression/passes/AdoptionPassHudButtonWidget.h"
#include "game/shop/bundles/BundleViewService.h"
#include "game/shop/bundles/IapConditionUtils.h"
#include "game/shop/bundles/NewBundlesWindow.h"
#include "game/shop/catalogue/IapEconomyData.h"
#include "game/shop/marketing/OfferWithTimeButton.h"
#include "game/shop/window/ShopEvents.h"

namespace Tessarn {

namespace {
// A list not set yet holds nothing.
bool Holds(const engine::Shared<std::vector<ManagerOfferType>>& list, ManagerOfferType type) {
    return list && std::find(list->begin(), list->end(), type) != list->end();
}
}  // namespace

void ManagerButton::Describe(engine::ClassBuilder<ManagerButton>& c) {
    c.Field<&ManagerButton::ManagerObject>("ManagerObject").Field<&ManagerButton::ManagerOfferType>("ManagerOfferType");
}

void MarketingButtonGroup::Describe(engine::ClassBuilder<MarketingButtonGroup>& c) {
    c.Field<&MarketingButtonGroup::_bundleCarousel>("_bundleCarousel")
        .Field<&MarketingButtonGroup::_managerCarousel>("_managerCarousel")
        .Field<&MarketingButtonGroup::_adoptionPassButton>("_adoptionPassButton")
        .Field<&MarketingButtonGroup::_shopButton>("_shopButton")
        .Field<&MarketingButtonGroup::_managerButtons>("_managerButtons");
}

// Constructor and destructor are defined here because the header only declares ViewPool, and the
// unique_ptr needs the complete type to destroy its pool.
MarketingButtonGroup::MarketingButtonGroup() = default;
MarketingButtonGroup::~MarketingButtonGroup() = default;

void MarketingButtonGroup::Start() {
    // The pool is made before the listeners are attached, since RebuildBundleButtons makes no
    // button without it.
    if (!_buttonsPool)
        _buttonsPool = std::make_unique<ViewPool<OfferWithTimeButton>>(engine::Ref<engine::GameObject>(&Owner()),
                                                                       TemplatePath::UI_TimeOfferButton);
    if (auto* shop = _shopButton.TryGet()) shop->OnClick.Add(engine::Bind<&MarketingButtonGroup::OnShopButtonPressed>(this));
    auto& vars = Get::ViewVars();
    vars.Bundles.AddListener(engine::Bind<&MarketingButtonGroup::OnBundles>(this), true);
    vars.CarouselManagerOffers.AddListener(engine::Bind<&MarketingButtonGroup::OnCarouselManagerOffers>(this), true);
    vars.IsAdoptionPassActive.AddListener(engine::Bind<&MarketingButtonGroup::OnPassActive>(this), true);
    _listening = true;
}

void MarketingButtonGroup::OnDestroy() {
    if (auto* shop = _shopButton.TryGet()) shop->OnClick.Remove(engine::Bind<&MarketingButtonGroup::OnShopButtonPressed>(this));
    // Set only at the end of Start, so a group destroyed before it started does not try to remove
    // listeners it never added.
    if (!_listening) return;
    auto& vars = Get::ViewVars();
    vars.Bundles.RemoveListener(engine::Bind<&MarketingButtonGroup::OnBundles>(this));
    vars.CarouselManagerOffers.RemoveListener(engine::Bind<&MarketingButtonGroup::OnCarouselManagerOffers>(this));
    vars.IsAdoptionPassActive.RemoveListener(engine::Bind<&MarketingButtonGroup::OnPassActive>(this));
    _listening = false;
}

void MarketingButtonGroup::OnShopButtonPressed() { ViewEventBus::Publish(EventOpenShop{.OpensFrom = "ShopButton"}); }

void MarketingButtonGroup::OnCarouselManagerOffers(const engine::Shared<std::vector<ManagerOfferType>>&) {
    UpdateManagerButtons();
}

// Runs on changes of the carousel list only, yet reads both lists;
// PaidOfferService::UpdateManagers refills the owned one first for this reason. After
// IncomeBooster_1 is bought, its page goes and the page for IncomeBooster_2, if there is one,
// appears.
void MarketingButtonGroup::UpdateManagerButtons() {
    auto& vars = Get::ViewVars();
    const auto& advertised = vars.CarouselManagerOffers.Value();
    const auto& owned = vars.ActiveManagerOffers.Value();
    auto* carousel = _managerCarousel.TryGet();
    for (const ManagerButton& button : _managerButtons) {
        auto* page = button.ManagerObject.TryGet();
        if (!page) continue;
        const bool show = Holds(advertised, button.ManagerOfferType) && !Holds(owned, button.ManagerOfferType);
        // The page is switched even when no carousel is set; the carousel only gains or loses it
        // as a page.
        page->Owner().SetActive(show);
        if (!carousel) continue;
        if (show)
            carousel->AddToCarousel(*page);
        else
            carousel->RemoveFromCarousel(*page);
    }
}

void MarketingButtonGroup::OnBundles(const engine::Shared<ViewCommonVars::BundleOffers>&) { RebuildBundleButtons(); }

// The one way back to the pool. The button leaves the carousel first, so no page points at a
// pooled view, and Expired is cleared so that a pooled button holds no callback into this group.
void MarketingButtonGroup::ReleaseBundleButton(OfferWithTimeButton& button) {
    if (auto* carousel = _bundleCarousel.TryGet()) carousel->RemoveFromCarousel(button);
    button.Expired = {};
    if (_buttonsPool) _buttonsPool->ReleaseView(button);
}

// Matches the table entry by address. A button whose time is already over expires inside SetData,
// before it has an entry; then nothing is erased and the release still goes ahead.
void MarketingButtonGroup::OnBundleButtonExpired(OfferWithTimeButton& button) {
    // It leaves the carousel and the table at once, so no empty page waits for the next rebuild.
    std::erase_if(_bundleButtons, [&](const auto& entry) { return entry.second.Unchecked() == &button; });
    ReleaseBundleButton(button);
}

void MarketingButtonGroup::RebuildBundleButtons() {
    // The exchange empties the table before the loop, so the releases walk a separate vector and a
    // change to _bundleButtons meanwhile cannot upset the iteration.
    for (const auto& [storeId, button] : std::exchange(_bundleButtons, {}))
        if (auto* live = button.TryGet()) ReleaseBundleButton(*live);
    if (!_buttonsPool) return;
    auto& vars = Get::ViewVars();
    const auto& offers = vars.Bundles.Value();
    if (!offers) return;
    const SettingsLinker* settings = Get::Settings();
    // Walks from the back, so later entries win: of four eligible offers A, B, C, D with no
    // ranking between them, D and C get buttons.
    for (auto it = offers->rbegin(); it != offers->rend(); ++it) {
        // Counts the buttons in the table, not the offers visited, so a skipped offer takes no
        // slot.
        if (_bundleButtons.size() >= kMaxBundleButtons) break;
        const auto& [entry, model] = *it;
        if (!entry || !model || !model->StoreId) continue;
        if (entry->BundleType != BundleType::TimeLimited && entry->BundleType != BundleType::TimeLimitedNoForced) continue;
        // Offers for the Regular location pass everywhere; others pass only while their location
        // is the current one.
        if (entry->LocationType != LocationType::Regular && entry->LocationType != vars.CurrentLocationType.Value()) continue;
        const auto duration = IapConditionUtils::DurationSeconds(*entry);
        // Without a duration there is no end to count down to.
        if (!duration) continue;
        const std::string& storeId = *model->StoreId;
        const auto icon = settings ? settings->BundleSettings.BundleHudButtonIconsList.GetBundleButtonIcon(storeId) : std::nullopt;
        if (!icon || icon->empty()) continue;
        // Comes after all the checks on the offer, so one that has no icon or time limit never
        // pushes out a button that is showing.
        TryRemoveLowPriorityBundle(storeId);
        auto* button = _buttonsPool->GetView(true);
        if (!button) {
            // A missing template would fail for the remaining offers too, so the rebuild ends here
            // and logs once.
            engine::Log::Error("[Marketing] no countdown button: template \"{}\" is missing", _buttonsPool->TemplatePath());
            return;
        }
        // The sum is taken in 64 bits: a start of 2147000000 plus a week of 604800 seconds is
        // 2147604800, past the 32-bit limit of 2147483647.
        const DateTime end = DateTime::FromUnixSeconds(std::int64_t{model->StartUnixTime} + *duration);
        // The tap action keeps its own copy of the pair, because a reference into the list might
        // not outlive the list's next change.
        const auto pair = *it;
        // Must be set before SetData, which checks the time at once and may call it. Otherwise an
        // offer already over would bypass this group's pool.
        button->Expired = engine::Bind<&MarketingButtonGroup::OnBundleButtonExpired>(this);
        button->SetIcon(*icon);
        button->SetData(end.Ticks, engine::Delegate<void()>::Bound(engine::Ref<MarketingButtonGroup>(this),
                                                                    [pair] { OpenBundle(pair); }));
        // A button whose time is already over has gone back at once.
        if (!button->isActive()) continue;
        if (auto* carousel = _bundleCarousel.TryGet()) carousel->AddToCarousel(*button);
        // Entered only once the button is known to be running, so an expired offer uses no slot
        // and the loop goes on to an earlier one.
        _bundleButtons.emplace_back(storeId, engine::Ref<OfferWithTimeButton>(button));
    }
}

// A group lists its ids from the highest rank down. With the group A, B, C and only C showing, a
// call for A passes over B, releases C and stops. At most one button goes per call, and only the
// first group that names the id counts.
void MarketingButtonGroup::TryRemoveLowPriorityBundle(const std::string& storeId) {
    const SettingsLinker* settings = Get::Settings();
    if (!settings) return;
    for (const auto& group : settings->BundleSettings.BundleHudButtonsGroupList) {
        const auto& ids = group.BundleHudButtonsGroup;
        const auto self = std::find(ids.begin(), ids.end(), storeId);
        if (self == ids.end()) continue;
        for (auto lower = std::next(self); lower != ids.end(); ++lower) {
            auto shown = std::find_if(_bundleButtons.begin(), _bundleButtons.end(),
                                      [&](const auto& entry) { return entry.first == *lower; });
            if (shown == _bundleButtons.end()) continue;
            // Copied out first, because the erase invalidates the iterator.
            auto button = shown->second;
            _bundleButtons.erase(shown);
            if (auto* live = button.TryGet()) ReleaseBundleButton(*live);
            return;
        }
        return;
    }
}

void MarketingButtonGroup::OpenBundle(const ViewCommonVars::BundleOffers::value_type& offer) {
    if (!offer.second || !offer.second->StoreId) return;
    // The window takes a table of collections, so the single offer is wrapped as one collection
    // under its own store id.
    BundleCollections table{{.Key = *offer.second->StoreId, .Offers = {offer}}};
    auto* manager = PopupSystem::PopupManager::Instance();
    if (manager && manager->IsPopupShowed(PopupSystem::PopupType::NewBundlesWindow))
        if (auto* window = dynamic_cast<NewBundlesWindow*>(manager->FindMade(PopupSystem::PopupType::NewBundlesWindow))) {
            // A window already showing is refilled in place, so no second request is queued for
            // it. The table is moved away only on the queue path below, which this return rules
            // out.
            window->Refresh(table);
            return;
        }
    if (auto* popups = Get::Service<PopupQueueService>())
        popups->RequestPopupShow(PopupSystem::PopupType::NewBundlesWindow,
                                 NewBundleArgs{.Data = engine::MakeShared<BundleCollections>(std::move(table))}, {}, 4);
}

// Entries whose button object is gone are left out, so the result can be shorter than the table.
std::vector<std::string> MarketingButtonGroup::BundleButtonIds() const {
    std::vector<std::string> ids;
    for (const auto& [storeId, button] : _bundleButtons)
        if (button.TryGet()) ids.push_back(storeId);
    return ids;
}

// Null both for an id with no entry and for an entry whose button is gone.
OfferWithTimeButton* MarketingButtonGroup::BundleButton(const std::string& storeId) const {
    for (const auto& [id, button] : _bundleButtons)
        if (id == storeId) return button.TryGet();
    return nullptr;
}

void MarketingButtonGroup::OnPassActive(bool active) { ShowAdoptionPassButton(active); }

// The pass button shares the bundle carousel but is not in _bundleButtons, so it does not count
// toward kMaxBundleButtons: the carousel can hold the pass and two countdowns.
void MarketingButtonGroup::ShowAdoptionPassButton(bool active) {
    auto* button = _adoptionPassButton.TryGet();
    if (!button) return;
    button->Owner().SetActive(active);
    if (auto* carousel = _bundleCarousel.TryGet()) {
        if (active)
            carousel->AddToCarousel(*button);
        else
            carousel->RemoveFromCarousel(*button);
    }
    // The time is refreshed only for a button that is showing, after it has been activated and
    // added.
    if (active) button->RefreshTime();
}

}  // namespace Tessarn
