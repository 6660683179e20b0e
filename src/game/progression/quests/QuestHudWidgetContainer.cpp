/*
 * Fills the HUD's quest list from a pool of entries and keeps the overall progress bar current.
 * The two jobs are independent: SetQuests is called from outside with the quests to list, while
 * the bar follows a shared view variable for as long as the component is enabled.
 */
#include "game/progression/quests/QuestHudWidgetContainer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/views/ViewPool.h"
#include "game/presentation/widgets/ProgressBarView.h"
#include "game/progression/quests/Progress.h"
#include "game/progression/quests/QuestHudWidget.h"
#include "game/progression/quests/QuestViewOrigin.h"

namespace Tessarn {

void QuestHudWidgetContainer::Describe(engine::ClassBuilder<QuestHudWidgetContainer>& c) {
    c.Field<&QuestHudWidgetContainer::_questsHolder>("_questsHolder")
        .Field<&QuestHudWidgetContainer::_progressBar>("_progressBar")
        .Field<&QuestHudWidgetContainer::_progressText>("_progressText");
}

QuestHudWidgetContainer::QuestHudWidgetContainer() = default;
// Defined here because the header only declares ViewPool, and destroying the unique_ptr needs the
// complete type.
QuestHudWidgetContainer::~QuestHudWidgetContainer() = default;

void QuestHudWidgetContainer::OnEnable() {
    Get::ViewVars().CurrentQuestsProgress.AddListener(engine::Bind<&QuestHudWidgetContainer::OnProgressChanged>(this), true);
}

void QuestHudWidgetContainer::OnDisable() {
    Get::ViewVars().CurrentQuestsProgress.RemoveListener(engine::Bind<&QuestHudWidgetContainer::OnProgressChanged>(this));
}

void QuestHudWidgetContainer::OnProgressChanged(const engine::Shared<Progress>& progress) {
    // No progress is shown as a default one, an empty bar with "0/0", so old numbers do not
    // linger. The count is capped here: 7 of 5 reads "5/5".
    const Progress shown = progress ? *progress : Progress();
    if (auto* bar = _progressBar.TryGet()) bar->SetProgress(shown.GetFillPercent());
    if (auto* text = _progressText.TryGet()) text->SetText(shown.GetMessage());
}

void QuestHudWidgetContainer::SetQuests(const std::vector<engine::Shared<QuestViewOrigin>>& quests) {
    // The pool is made on first use and keeps its parent from then on: the holder if one is set,
    // otherwise this component's own object.
    if (!_pool) {
        auto* holder = _questsHolder.TryGet();
        _pool = std::make_unique<ViewPool<QuestHudWidget>>(
            holder ? engine::Ref<engine::GameObject>(holder) : engine::Ref<engine::GameObject>(&Owner()), kEntryTemplate);
    }
    // All entries go back before any is taken, so the list is rebuilt from scratch on each call.
    _pool->ReleaseAll();
    for (const auto& quest : quests) {
        // A null quest takes no entry and leaves no gap in the list.
        if (!quest) continue;
        if (QuestHudWidget* entry = _pool->GetView(true)) entry->SetWidget(quest);
    }
}

std::vector<QuestHudWidget*> QuestHudWidgetContainer::SpawnedWidgets() const {
    // Before the first SetQuests there is no pool, and the list is empty.
    return _pool ? _pool->SpawnedList() : std::vector<QuestHudWidget*>{};
}

}  // namespace Tessarn
