#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Tessarn {

class QuestViewOrigin;

/// The HUD's list of current quests: one pooled quest widget per quest view origin.
class QuestHudWidgetContainer : public engine::Component {
    ENGINE_CLASS(QuestHudWidgetContainer, engine::Component)
public:
    static void Describe(engine::ClassBuilder<QuestHudWidgetContainer>&) {}

    /// Replaces the listed quests.
    void SetQuests(const std::vector<engine::Shared<QuestViewOrigin>>& quests) {
        (void)quests;  // UNBUILT: lists the quests once the quest book exists
    }
};

}  // namespace Tessarn
