#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Tessarn {

class ProgressBarView;
class QuestHudWidget;
class QuestViewOrigin;
struct Progress;
template <class T>
class ViewPool;

/// The HUD's list of current quests under the bar of the location's overall quest progress: one
/// pooled quest widget per quest view origin.
class QuestHudWidgetContainer : public engine::Component {
    ENGINE_CLASS(QuestHudWidgetContainer, engine::Component)
public:
    static constexpr const char* kEntryTemplate = "Prefabs/UI/QuestHudWidget";

    static void Describe(engine::ClassBuilder<QuestHudWidgetContainer>& c);
    QuestHudWidgetContainer();
    ~QuestHudWidgetContainer() override;

    /// Replaces the listed quests, in order.
    void SetQuests(const std::vector<engine::Shared<QuestViewOrigin>>& quests);
    /// The entries shown, in order.
    std::vector<QuestHudWidget*> SpawnedWidgets() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnProgressChanged(const engine::Shared<Progress>& progress);

    engine::Ref<engine::GameObject> _questsHolder;
    engine::Ref<ProgressBarView> _progressBar;
    engine::Ref<engine::Label> _progressText;
    std::unique_ptr<ViewPool<QuestHudWidget>> _pool;
};

}  // namespace Tessarn
