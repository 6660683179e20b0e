#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/events/ServiceEventBus.h"
#include "game/framework/services/Get.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/GeneralStatistic.h"
#include "game/progression/quests/IQuestTask.h"
#include "game/progression/quests/QuestViewOrigin.h"

namespace Tessarn {

/// `a + b` for counters that stop at their top instead of wrapping.
inline std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    constexpr auto kTop = std::numeric_limits<std::int64_t>::max();
    constexpr auto kBottom = std::numeric_limits<std::int64_t>::min();
    if (b > 0 && a > kTop - b) return kTop;
    if (b < 0 && a < kBottom - b) return kBottom;
    return a + b;
}

/// The shared part of every quest task kind: the view state, the saved counter of the counting
/// kinds, the service-bus subscriptions and the once-only completion.
template <class T>
class QuestTask : public IQuestTask {
public:
    explicit QuestTask(const T& data) : _viewOrigin(engine::MakeShared<QuestViewOrigin>(data)) { InitCountData(); }
    ~QuestTask() override { Unsubscribe(); }
    QuestTask(const QuestTask&) = delete;
    QuestTask& operator=(const QuestTask&) = delete;

    const T& Data() const { return _viewOrigin->Data; }

    void SetOnComplete(std::function<void()> handler) override { _onComplete = std::move(handler); }
    void Start(bool& instantlyCompleted) override {
        instantlyCompleted = false;
        if (_started) return;
        _started = true;
        CacheIcon();
        OnStart(instantlyCompleted);
    }
    void Redirect() override {}
    void SetRewardState(RewardItemState state) override { _viewOrigin->RewardState.SetValue(state); }
    engine::Shared<RewardDataEntity> GetReward() const override {
        const auto entries = Data().RewardArray.GetArray();
        return entries.empty() ? engine::Shared<RewardDataEntity>() : entries.front();
    }
    const QuestTaskData& GetBaseData() const override { return _viewOrigin->Data; }
    QuestViewOrigin& GetViewOrigin() override { return *_viewOrigin; }
    engine::Shared<QuestViewOrigin> GetViewOriginShared() const override { return _viewOrigin; }
    bool IsCompleted() const override { return _completed; }
    void SetCompleted(bool completed) override { _completed = completed; }
    void Dispose() override {
        _onComplete = nullptr;
        Unsubscribe();
    }

protected:
    /// Hides the info window once the player has been pointed somewhere.
    virtual void AfterRedirectAction() {
        if (auto* manager = PopupSystem::PopupManager::Instance())
            manager->HidePopupByType(PopupSystem::PopupType::QuestInfoWindow);
    }
    virtual void OnStart(bool& instantlyCompleted) = 0;
    virtual void CacheIcon() = 0;

    void Complete() {
        if (_completed) return;
        Unsubscribe();
        _completed = true;
        // The handler may dispose this task; it is called last and from a copy.
        const auto handler = _onComplete;
        if (handler) handler();
    }

    template <class TEvent>
    void Subscribe(engine::Delegate<void(const TEvent&)> handler) {
        if (handler.IsEmpty()) return;
        _subTokens.push_back(ServiceEventBus(EventBuses::Current().Service).Subscribe<TEvent>(std::move(handler)));
    }
    void Unsubscribe() {
        const auto tokens = std::move(_subTokens);
        _subTokens.clear();
        ServiceEventBus(EventBuses::Current().Service).Unsubscribe(tokens);
    }

    /// The stored counter of the counting kinds (never below 0).
    std::int64_t Counter() const {
        auto* map = Counters();
        if (!map) return _localCount;
        const auto found = map->find(Data().QuestID);
        return found == map->end() ? 0 : found->second;
    }
    /// Adds to the counter (saturating), writes the statistics file and shows the new count.
    std::int64_t AddToCounter(std::int64_t amount) {
        const std::int64_t value = SaturatingAdd(Counter(), amount);
        if (auto* map = Counters()) {
            (*map)[Data().QuestID] = value;
            if (auto* statistics = Get::Service<GameStatisticService>()) statistics->Save();
        } else {
            _localCount = value;
        }
        _viewOrigin->SetProgressValue(value);
        return value;
    }
    void SetProgress(std::int64_t value) { _viewOrigin->SetProgressValue(value); }

private:
    static TextMap<std::int64_t>* Counters() {
        auto* statistics = Get::Service<GameStatisticService>();
        return statistics ? &statistics->GeneralStatistic().QuestAdditionalCountData : nullptr;
    }
    void InitCountData() {
        auto* map = Counters();
        if (!map) return;
        auto found = map->find(Data().QuestID);
        if (found != map->end()) {
            // A damaged statistics file may hold a negative count; it counts from 0.
            if (found->second < 0) found.value() = 0;
            _viewOrigin->SetProgressValue(found->second);
            return;
        }
        map->insert({Data().QuestID, 0});
        if (auto* statistics = Get::Service<GameStatisticService>()) statistics->Save();
    }

    engine::Shared<QuestViewOrigin> _viewOrigin;
    std::function<void()> _onComplete;
    std::vector<SubscriptionToken> _subTokens;
    std::int64_t _localCount = 0;
    bool _started = false;
    bool _completed = false;
};

}  // namespace Tessarn
