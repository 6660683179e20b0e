/*
 * Gives a quest's view its progress object, then updates that object in place and notifies
 * listeners.
 */
#include "game/progression/quests/QuestViewOrigin.h"

#include "game/progression/quests/QuestHudWidget.h"

namespace Tessarn {

// RequiredCount 3 gives target 3; RequiredCount 1 with RequiredLevelForEach 5 gives target 5.
QuestViewOrigin::QuestViewOrigin(const QuestTaskData& data)
    : Data(data),
      Progress(engine::MakeShared<Tessarn::Progress>(Tessarn::Progress::WithTarget(data.RequiredCount > 1 ? data.RequiredCount : data.RequiredLevelForEach))) {}

const engine::ClassInfo& QuestViewOrigin::ViewType() const { return QuestHudWidget::StaticClass(); }

void QuestViewOrigin::SetProgressValue(std::int64_t value) {
    Progress.Value()->SetValue(value);
    Progress.ForceEvent();
}

}  // namespace Tessarn
