#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/framework/time/TimeSpan.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/shop/catalogue/IapEconomyData.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Tessarn {

class RewardDataEntity;

/// An offer's countdown: the time left until its start plus its duration, and TimeIsOver on every
/// tick once it has run out.
class BundleTimer : public engine::Component {
    ENGINE_CLASS(BundleTimer, engine::Component)
public:
    static void Describe(engine::ClassBuilder<BundleTimer>& c);
    ~BundleTimer() override;

    engine::Multicast<> TimeIsOver;

    void Init(std::int32_t startUnixTime, std::int32_t conditionTime);
    void Deinit();
    void UpdateTimerText(TimeSpan gameTime, float deltaTime);
    bool Running() const { return _running; }

private:
    engine::Ref<engine::Label> _text;
    std::int32_t _startUnixTime = 0;
    std::int32_t _conditionTime = 0;
    bool _running = false;
};

/// One reward text of a slot: the offer's rewards of its own kind.
class BundleRewardView : public engine::Component {
    ENGINE_CLASS(BundleRewardView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<BundleRewardView>& c);

    Tessarn::RewardType RewardType = RewardType::Currency;
    Tessarn::CurrencyType CurrencyType = CurrencyType::Hard;
    Tessarn::ManagerOfferType ManagerOfferType = ManagerOfferType::AdsOff;
    /// Blank: the text comes from the sheet; otherwise "{0}" takes the amount.
    std::string Pattern = "{0}";

    void Set(const std::vector<engine::Shared<RewardDataEntity>>& rewards);
    engine::Label* Text() const { return _text.TryGet(); }

private:
    engine::Ref<engine::Label> _text;
};

/// An offer's promotion badge.
class BundlePromotion : public engine::Component {
    ENGINE_CLASS(BundlePromotion, engine::Component)
public:
    static void Describe(engine::ClassBuilder<BundlePromotion>& c);
    /// Shows the entry's promotion text, or hides the badge when it has none.
    void SetValue(const std::string& storeId);
    void SetState(bool state);

private:
    engine::Ref<engine::Label> _text;
};

/// One slot of a bundle view: an offer's title, price, badge, rewards, countdown and buy button.
struct BundleViewParams : engine::Lifetime {
    engine::Ref<engine::GameObject> Root;
    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> PriceText;
    engine::Ref<engine::Button> PurchaseButton;
    engine::Ref<BundlePromotion> Promotion;
    std::vector<engine::Ref<BundleRewardView>> RewardTexts;
    engine::Ref<BundleTimer> Timer;
    /// With a container mapped by id: the store id this slot shows.
    std::string IapId;
    ViewCommonVars::BundleOffers::value_type Data;

    static void Describe(engine::ClassBuilder<BundleViewParams>& c);

    void Init(const ViewCommonVars::BundleOffers::value_type& pair);
    /// Takes the buy behaviour off the button.
    void Release();
    void UpdatePrice();
    void UpdatePromotion();
    void UpdateRewards();
    void PurchaseBehavior();

private:
    bool _buyMapped = false;
};

/// The view of one offer collection, made from a template with one slot per offer. Handed out by
/// the view generator and given back through OnReturnToPool, once per handing out.
class BundleViewContainer : public AbstractBaseViewUI {
    ENGINE_CLASS(BundleViewContainer, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<BundleViewContainer>& c);
    ~BundleViewContainer() override;

    /// Raised once when the container goes back to the pool, then cleared.
    engine::Multicast<> OnDestroyed;
    std::vector<BundleViewParams> BundleParams;

    /// Fills the slots; a list longer than the slots is refused and the content stays.
    void SetData(const ViewCommonVars::BundleOffers& list);
    virtual void OnSpawnFromPool();
    virtual void OnReturnToPool();
    virtual void UpdateView() {}
    void OnIapItemsUpdated();
    bool MapById() const { return _mapById; }
    bool InPool() const { return !_spawned; }

protected:
    bool Spawned() const { return _spawned; }
    void SwitchOn() override { OnSpawnFromPool(); }
    void OnDestroy() override;

private:
    void OnIapItems(ListenerArg<engine::Shared<std::vector<engine::Shared<IAPItemInfo>>>>) { OnIapItemsUpdated(); }
    void StopListening();

    bool _mapById = false;
    bool _spawned = false;
    bool _listening = false;
};

/// A container class for one-time offers.
class OneTimeBundleViewContainer : public BundleViewContainer {
    ENGINE_CLASS(OneTimeBundleViewContainer, BundleViewContainer)
public:
    static void Describe(engine::ClassBuilder<OneTimeBundleViewContainer>&) {}
};

/// Time-limited offers: the two of highest priority show with their countdowns, and the container
/// goes back to the pool when one runs out.
class TimeLimitedBundleViewContainer : public BundleViewContainer {
    ENGINE_CLASS(TimeLimitedBundleViewContainer, BundleViewContainer)
public:
    static void Describe(engine::ClassBuilder<TimeLimitedBundleViewContainer>&) {}
    ~TimeLimitedBundleViewContainer() override;

    void UpdateView() override;
    void OnReturnToPool() override;
    /// The slots in the order they are shown.
    const std::vector<BundleViewParams*>& Ordered() const { return _ordered; }

protected:
    void OnDestroy() override;

private:
    void OnTimeIsOver() { OnReturnToPool(); }
    /// Takes the container's reaction off every countdown it was put on.
    void Detach();

    std::vector<BundleViewParams*> _ordered;
    std::vector<engine::Ref<BundleTimer>> _attached;
};

}  // namespace Tessarn
