#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "game/economy/rewards/RewardDataEntity.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

struct QuestTaskData;
class QuestViewOrigin;

/// What the quest book knows of the object that watches one active quest's condition.
class IQuestTask {
public:
    virtual ~IQuestTask() = default;

    /// The one completion handler; an empty one drops it.
    virtual void SetOnComplete(std::function<void()> handler) = 0;
    /// Tests the condition and starts listening unless it already holds; a second call does nothing.
    virtual void Start(bool& instantlyCompleted) = 0;
    /// Points the player at where the quest can be advanced.
    virtual void Redirect() = 0;
    virtual void SetRewardState(RewardItemState state) = 0;
    /// The first entry of the reward, none when it is empty.
    virtual engine::Shared<RewardDataEntity> GetReward() const = 0;
    virtual const QuestTaskData& GetBaseData() const = 0;
    virtual QuestViewOrigin& GetViewOrigin() = 0;
    virtual engine::Shared<QuestViewOrigin> GetViewOriginShared() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual void SetCompleted(bool completed) = 0;
    /// Drops the completion handler and every subscription.
    virtual void Dispose() = 0;
};

}  // namespace Tessarn
