/*
 * Fills the pooled views of shop offers and keeps them current: texts, prices, badges, reward
 * lines, countdowns and the buy tap. A container's SetData hands an offer or an empty pair to each
 * slot, the slot's Init spreads it over its widgets, and UpdateView then orders what was filled.
 * While a container is out of the pool, prices are written again when the store items change, and
 * a countdown that runs out sends a time-limited container back. Hooks on the clock, the buttons,
 * the timers and the store items are tracked by a flag or a list, so filling a view again does not
 * double them.
 */
#include "game/shop/bundles/BundleViews.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/device/config/GameConfigService.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/framework/time/NetworkTimeHelper.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/framework/utils/StringUtils.h"
#include "game/framework/utils/TextFormat.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/localization/LocalizedTimeSpans.h"
#include "game/presentation/views/ViewGenerator.h"
#include "game/progress/ProgressModel.h"
#include "game/shop/bundles/BundleViewService.h"
#include "game/shop/bundles/IapConditionUtils.h"
#include "game/shop/catalogue/IAPItemInfo.h"
#include "game/shop/catalogue/IapEvents.h"
#include "game/shop/catalogue/IapItemsService.h"
#include "game/shop/managers/ShopManagerView.h"

namespace Tessarn {
namespace {

// A limit on the place in priority order, not on the slot's place in the template.
constexpr std::size_t kVisibleTimeLimited = 2;

// Empty text counts as blank too, since all_of holds for an empty range. The parameter is unsigned
// char because isspace is undefined for the negative values a plain char can have.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// Empty when the view service is not there; callers treat that like an offer without an entry.
engine::Shared<IapEconomyData> FileEntry(const std::string& storeId) {
    if (auto* offers = Get::Service<BundleViewService>()) return offers->Entry(storeId);
    return {};
}

}  // namespace

// ---- The countdown ----

void BundleTimer::Describe(engine::ClassBuilder<BundleTimer>& c) { c.Field<&BundleTimer::_text>("_text"); }

// The clock holds a bare pointer to this timer, so the handler has to go before the object does.
BundleTimer::~BundleTimer() { Deinit(); }

// Starts the countdown over. The Deinit comes first because a pooled timer may still be running
// for its earlier offer, and a second Add would make it tick twice. Without a clock it stays
// stopped, and Deinit then has nothing to remove.
void BundleTimer::Init(std::int32_t startUnixTime, std::int32_t conditionTime) {
    Deinit();
    if (auto* text = _text.TryGet()) text->Owner().SetActive(true);
    _startUnixTime = startUnixTime;
    _conditionTime = conditionTime;
    if (auto* clock = Get::Service<GameTimeService>()) {
        clock->OnGameTimeTick.Add<&BundleTimer::UpdateTimerText>(this);
        _running = true;
    }
}

void BundleTimer::Deinit() {
    if (!_running) return;
    _running = false;
    if (auto* clock = Get::Service<GameTimeService>()) clock->OnGameTimeTick.Remove<&BundleTimer::UpdateTimerText>(this);
}

// The end is start plus duration, summed in 64 bits: both may be as large as 2147483647, and two
// such values overflow 32. With start 1000 and duration 3600 the end is 4600, so at 4500 the text
// shows 100 seconds left and at 4600 the time is already over. For a start still ahead, the wait
// is part of the time shown.
void BundleTimer::UpdateTimerText(TimeSpan, float) {
    const std::int64_t end = static_cast<std::int64_t>(_startUnixTime) + _conditionTime;
    const std::int64_t now = NetworkTimeHelper::GetTime(false).UnixSeconds();
    if (end > now) {
        if (auto* text = _text.TryGet())
            text->SetText(Utils::LocalizedTimeSpans::TimeSpanToHhMmLocalized(TimeSpan::FromSeconds(double(end - now))));
        return;
    }
    // Kept as the last step: a listener may return the whole view to the pool, which stops this
    // timer from inside the call.
    TimeIsOver.Invoke();
}

// ---- Rewards and the badge ----

void BundleRewardView::Describe(engine::ClassBuilder<BundleRewardView>& c) {
    c.Field<&BundleRewardView::_text>("_text")
        .Field<&BundleRewardView::RewardType>("RewardType")
        .Field<&BundleRewardView::CurrencyType>("CurrencyType")
        .Field<&BundleRewardView::ManagerOfferType>("ManagerOfferType")
        .Field<&BundleRewardView::Pattern>("Pattern");
}

// Picks from the offer's full reward list those that fit this text's own type. A non-blank Pattern
// takes precedence over the sheet. When nothing fits, the currency and manager cases leave the
// label as it was.
void BundleRewardView::Set(const std::vector<engine::Shared<RewardDataEntity>>& rewards) {
    auto* text = _text.TryGet();
    if (!text) return;
    switch (RewardType) {
        case RewardType::Currency:
            // Runs through the whole list, so with two rewards of the same currency the later
            // one's text stays; the amounts are not added up.
            for (const auto& reward : rewards) {
                const auto* currency = dynamic_cast<const CurrencyRewardEntity*>(reward.Get());
                if (!currency || currency->Type != CurrencyType) continue;
                const std::string amount = Utils::StringUtils::GetNumberWithSpaces(currency->Amount(), 0);
                if (!IsBlank(Pattern)) {
                    text->SetText(Utils::TextFormat::Format(Pattern, amount));
                    continue;
                }
                // The sheet key is built from the enum name: Hard gives
                // "BundleReward_CurrencyTypeHard". Renaming an enum value therefore also changes
                // the key looked up.
                const Utils::FormatArg args[] = {amount};
                SetLocalizedText(*text, "BundleReward_CurrencyType" + engine::EnumName(CurrencyType), ESheet::Shop, args);
            }
            return;
        case RewardType::Manager:
            for (const auto& reward : rewards) {
                const auto* manager = dynamic_cast<const ManagerRewardEntity*>(reward.Get());
                if (!manager || manager->Offer != ManagerOfferType) continue;
                if (!IsBlank(Pattern)) {
                    text->SetText(Utils::TextFormat::Format(Pattern, Utils::StringUtils::GetNumberWithSpaces(manager->Amount(), 0)));
                    return;
                }
                // Without a pattern the text tells what the manager gives, not how many: the first
                // bonus row for this manager type supplies the percentage, and its bonus type the
                // sheet key.
                const auto economy = Get::GlobalEconomy();
                if (!economy) return;
                for (const auto& bonus : economy->ManagerBonuses) {
                    if (bonus.ManagerOfferType != ManagerOfferType) continue;
                    const Utils::FormatArg args[] = {std::int64_t{ShopManagerView::BonusPercent(bonus.BonusValue)}};
                    SetLocalizedText(*text, "BundleReward_" + engine::EnumName(bonus.ManagerOfferBonusType), ESheet::Shop,
                                     args);
                    return;
                }
                return;
            }
            return;
        // Other reward types have no text of their own, so anything left from an earlier filling
        // is cleared.
        default:
            text->SetText("");
            return;
    }
}

void BundlePromotion::Describe(engine::ClassBuilder<BundlePromotion>& c) { c.Field<&BundlePromotion::_text>("_text"); }

void BundlePromotion::SetState(bool state) { Owner().SetActive(state); }

// An unknown store id is treated like an entry without promotion text. The badge is switched on
// again explicitly, as an earlier offer in the same slot may have hidden it.
void BundlePromotion::SetValue(const std::string& storeId) {
    const auto entry = FileEntry(storeId);
    if (!entry || entry->PromotionText.empty()) {
        SetState(false);
        return;
    }
    SetState(true);
    if (auto* text = _text.TryGet())
        LocalizationUtils::Current().SetLocalizeText(*text, {.Key = entry->PromotionText, .ESheet = ESheet::Shop});
}

// ---- A slot ----

void BundleViewParams::Describe(engine::ClassBuilder<BundleViewParams>& c) {
    c.Field<&BundleViewParams::Root>("Root")
        .Field<&BundleViewParams::Title>("Title")
        .Field<&BundleViewParams::PriceText>("PriceText")
        .Field<&BundleViewParams::PurchaseButton>("PurchaseButton")
        .Field<&BundleViewParams::Promotion>("Promotion")
        .Field<&BundleViewParams::RewardTexts>("RewardTexts")
        .Field<&BundleViewParams::Timer>("Timer")
        .Field<&BundleViewParams::IapId>("IapId");
}

// Data is replaced before the early return, so an empty pair really empties the slot: the update
// methods and the buy tap all check Data.first and then do nothing.
void BundleViewParams::Init(const ViewCommonVars::BundleOffers::value_type& pair) {
    Data = pair;
    if (!Data.first) return;
    if (auto* title = Title.TryGet())
        LocalizationUtils::Current().SetLocalizeText(*title, {.Key = Data.first->StoreId + ".Title", .ESheet = ESheet::Shop});
    // Once per filling: a container filled again must not buy twice per tap.
    if (auto* button = PurchaseButton.TryGet(); button && !_buyMapped) {
        button->OnClick.Add<&BundleViewParams::PurchaseBehavior>(this);
        _buyMapped = true;
    }
    UpdatePrice();
    UpdatePromotion();
    UpdateRewards();
}

// Data stays, only the tap is unhooked. The flag is cleared even if the button is already gone, so
// the next Init can hook a button again.
void BundleViewParams::Release() {
    if (!_buyMapped) return;
    _buyMapped = false;
    if (auto* button = PurchaseButton.TryGet()) button->OnClick.Remove<&BundleViewParams::PurchaseBehavior>(this);
}

// Takes the store's localized price when the item is in the store list, otherwise the file's price
// with two decimals, so 4.5 reads "4.50 $". The fallback is replaced once the store items arrive,
// because the container calls this again on each change.
void BundleViewParams::UpdatePrice() {
    if (!Data.first) return;
    auto* text = PriceText.TryGet();
    if (!text) return;
    if (const auto& items = Get::ViewVars().IapItems.Value())
        for (const auto& item : *items)
            if (item && item->Entry && item->Entry->StoreId == Data.first->StoreId) {
                text->SetText(item->LocalizePrice);
                return;
            }
    text->SetText(Utils::TextFormat::Format("{0:F2} $", double(Data.first->Price)));
}

void BundleViewParams::UpdatePromotion() {
    if (auto* badge = Promotion.TryGet(); badge && Data.first) badge->SetValue(Data.first->StoreId);
}

// Each reward text gets the whole list and filters it itself, so a template may hold the texts in
// any order and number.
void BundleViewParams::UpdateRewards() {
    if (!Data.first) return;
    const auto rewards = Data.first->Reward.GetArray();
    for (const auto& view : RewardTexts)
        if (auto* reward = view.TryGet()) reward->Set(rewards);
}

// Only asks for the purchase. The store id is read at the tap, not when the button was hooked,
// which is why a slot filled again sells its new offer without hooking the button anew.
void BundleViewParams::PurchaseBehavior() {
    if (!Data.first) return;
    EventBuses::Current().View.Publish(EventRequestPurchaseIapItem{.ItemId = Data.first->StoreId});
}

// ---- The container ----

void BundleViewContainer::Describe(engine::ClassBuilder<BundleViewContainer>& c) {
    c.Field<&BundleViewContainer::BundleParams>("BundleParams").Field<&BundleViewContainer::_mapById>("_mapById");
}

// Covers a container that goes away without OnDestroy; after an OnDestroy the flag makes this a
// no-op.
BundleViewContainer::~BundleViewContainer() { StopListening(); }

void BundleViewContainer::OnDestroy() {
    StopListening();
    for (auto& slot : BundleParams) slot.Release();
    AbstractBaseViewUI::OnDestroy();
}

void BundleViewContainer::SetData(const ViewCommonVars::BundleOffers& list) {
    // Checked before any slot is touched, so a refused list cannot leave the view half filled.
    if (list.size() > BundleParams.size()) {
        engine::Log::Error("[Shop] Incorrect amount of data! {} offers for the {} slots of {}", list.size(),
                           BundleParams.size(), TemplatePath());
        return;
    }
    // Mapped by id, a slot looks for its own offer and the order of the list does not matter. An
    // offer whose id no slot carries is not shown, and a slot without its offer becomes empty.
    if (_mapById) {
        const auto* config = Get::Service<GameConfigService>();
        for (auto& slot : BundleParams) {
            // The result overwrites the slot's id, so a later filling passes in the id as already
            // validated.
            if (config) slot.IapId = config->ValidateStoreId(slot.IapId);
            auto found = std::find_if(list.begin(), list.end(),
                                      [&](const auto& pair) { return pair.first && pair.first->StoreId == slot.IapId; });
            slot.Init(found == list.end() ? ViewCommonVars::BundleOffers::value_type{} : *found);
        }
    } else {
        // Every slot starts empty: one left from an earlier, longer collection must not show.
        for (std::size_t i = 0; i < BundleParams.size(); ++i)
            BundleParams[i].Init(i < list.size() ? list[i] : ViewCommonVars::BundleOffers::value_type{});
    }
    // Last, because overrides read the Data of all slots to order them.
    UpdateView();
}

// Also reached through SwitchOn, so it can run more than once per handing out; the flag keeps the
// price listener from being added twice.
void BundleViewContainer::OnSpawnFromPool() {
    _spawned = true;
    if (!_listening) {
        Get::ViewVars().IapItems.AddListener(engine::Bind<&BundleViewContainer::OnIapItems>(this), true);
        _listening = true;
    }
}

void BundleViewContainer::StopListening() {
    if (!_listening) return;
    _listening = false;
    Get::ViewVars().IapItems.RemoveListener(engine::Bind<&BundleViewContainer::OnIapItems>(this));
}

// Only the price depends on the store items; title, badge and rewards come from the economy entry.
void BundleViewContainer::OnIapItemsUpdated() {
    for (auto& slot : BundleParams) slot.UpdatePrice();
}

void BundleViewContainer::OnReturnToPool() {
    // Once per handing out: a second countdown end or a late caller finds it already back.
    if (!_spawned) return;
    // Cleared before the listeners run, so one that calls back into this method returns at once.
    _spawned = false;
    for (auto& slot : BundleParams) slot.Release();
    StopListening();
    OnDestroyed.Invoke();
    // Emptied before the release: the next user of this container must not inherit the listeners
    // of this one. The release itself comes last, when nothing here still hangs on the view.
    OnDestroyed.Clear();
    ViewGenerator::ReleaseItemView(*this);
}

// ---- Time-limited offers ----

TimeLimitedBundleViewContainer::~TimeLimitedBundleViewContainer() { Detach(); }

void TimeLimitedBundleViewContainer::OnDestroy() {
    Detach();
    BundleViewContainer::OnDestroy();
}

// Removes only the reaction; the timers themselves go on running. A timer may have been destroyed
// in the meantime, hence TryGet for each one.
void TimeLimitedBundleViewContainer::Detach() {
    for (const auto& timer : _attached)
        if (auto* countdown = timer.TryGet()) countdown->TimeIsOver.Remove<&TimeLimitedBundleViewContainer::OnTimeIsOver>(this);
    _attached.clear();
}

// Orders the slots by priority, highest first, and starts their countdowns. Detach comes first
// because the timers may still carry the reaction from the last filling. _ordered points into
// BundleParams, so resizing that vector makes it invalid until this runs again.
void TimeLimitedBundleViewContainer::UpdateView() {
    Detach();
    _ordered.clear();
    for (auto& slot : BundleParams) _ordered.push_back(&slot);
    // An empty slot counts as 0. Slots with priorities 5, empty and 9 come out as 9, 5, empty; the
    // stable sort keeps equal ones in template order.
    const auto priority = [](const BundleViewParams* slot) {
        return slot->Data.first ? IapConditionUtils::Priority(*slot->Data.first) : 0;
    };
    std::stable_sort(_ordered.begin(), _ordered.end(),
                     [&](const auto* a, const auto* b) { return priority(a) > priority(b); });
    for (std::size_t position = 0; position < _ordered.size(); ++position) {
        BundleViewParams& slot = *_ordered[position];
        // Both must hold, so an empty slot stays hidden even in one of the first places. The limit
        // concerns the root only: an offer past it can still get a countdown below and end the
        // container's stay.
        if (auto* root = slot.Root.TryGet()) root->SetActive(slot.Data.first && position < kVisibleTimeLimited);
        if (!slot.Data.first) continue;
        const auto duration = IapConditionUtils::DurationSeconds(*slot.Data.first);
        auto* timer = slot.Timer.TryGet();
        if (timer) {
            // An offer without a duration has no countdown. Its timer is stopped as well as
            // hidden, or it would keep ticking for the offer the slot held before.
            timer->Owner().SetActive(duration.has_value());
            if (!duration) timer->Deinit();
        }
        if (!duration) break;
        // The start time is in the open model, so without it there is no end to count to.
        if (!timer || !slot.Data.second) continue;
        // Saturates rather than wraps: a duration of 3000000000 seconds becomes 2147483647, not a
        // negative number that would end the offer at once.
        timer->Init(slot.Data.second->StartUnixTime, Utils::SaturatingToInt32(double(*duration)));
        timer->TimeIsOver.Add<&TimeLimitedBundleViewContainer::OnTimeIsOver>(this);
        _attached.emplace_back(timer);
    }
    // The texts at once rather than at the next tick; an offer already over sends the view back,
    // which detaches the rest.
    for (const auto& attached : std::vector(_attached)) {
        // The loop walks a copy because going back to the pool clears _attached. A container
        // filled before it is handed out leaves here at once, and its texts wait for the next
        // tick.
        if (!Spawned()) break;
        if (auto* timer = attached.TryGet()) timer->UpdateTimerText({}, 0);
    }
}

// Stops the timers of all slots, so none ticks while the view lies in the pool. A repeated call is
// harmless: these steps find nothing left to do, and the base returns early.
void TimeLimitedBundleViewContainer::OnReturnToPool() {
    Detach();
    for (auto& slot : BundleParams)
        if (auto* timer = slot.Timer.TryGet()) timer->Deinit();
    BundleViewContainer::OnReturnToPool();
}

}  // namespace Tessarn
