#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/framework/values/EventVariable.h"
#include "game/presentation/icons/IconTypes.h"
#include "game/presentation/views/ViewOrigin.h"
#include "game/progress/ProgressEnums.h"
#include "game/progression/quests/Progress.h"
#include "game/progression/quests/QuestTaskData.h"

namespace Tessarn {

/// What the HUD and the info window show of one active quest: its record, its progress, its claim
/// state and its icon.
class QuestViewOrigin : public AbstractViewOrigin {
public:
    explicit QuestViewOrigin(const QuestTaskData& data);

    const engine::ClassInfo& ViewType() const override;

    // A copy: the view outlives neither the record nor a reload of the economy it came from.
    const QuestTaskData Data;
    /// Target: the count asked for when above 1, else the level asked for; current 0.
    EventVariable<engine::Shared<Tessarn::Progress>> Progress;
    EventVariable<RewardItemState> RewardState{RewardItemState::NotClaimed};
    Sprite QuestIcon;

    /// Sets the current value in place and tells every listener, also when it did not change.
    void SetProgressValue(std::int64_t value);
};

}  // namespace Tessarn
