/*
 * Puts two quests into the HUD's list and follows one entry through progress, claiming and
 * release. The test keeps the quest objects and changes their observable values; the entries
 * listen to those values and send requests back over ViewEventBus.
 */
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/quests/QuestHudWidget.h"
#include "game/progression/quests/QuestHudWidgetContainer.h"
#include "game/progression/quests/QuestViewOrigin.h"
#include "game/presentation/hud/HudFixture.h"

namespace hud_test {
namespace {

using namespace Tessarn;

// Quests share one title key and differ by id, target count and type. The id is what the requests
// carry back.
engine::Shared<QuestViewOrigin> Quest(const std::string& id, std::int32_t count, QuestType type = QuestType::Default) {
    QuestTaskData data;
    data.QuestID = id;
    data.Title = "Quest.L1_Q01";
    data.QuestType = type;
    data.RequiredCount = count;
    return engine::MakeShared<QuestViewOrigin>(data);
}

class QuestHud : public HudFixture {
protected:
    // Dereferences the component directly, so the HUD must have the container on its quest panel.
    QuestHudWidgetContainer& List(Tessarn::PopupSystem::IngameHud& hud) {
        return *Part(hud, "Panel/Quests").GetComponent<QuestHudWidgetContainer>();
    }
};

TEST_F(QuestHud, EntriesFollowTheirQuestSendTheirRequestsAndStopListeningWhenReleased) {
    auto& hud = ShowHud();
    auto open = Quest("A", 5);
    auto story = Quest("B", 1, QuestType::Story);
    hud.SetQuests({open, story});
    // One frame passes before the spawned entries are read.
    Frames(1);
    auto entries = List(hud).SpawnedWidgets();
    ASSERT_EQ(entries.size(), 2u);
    auto& first = entries[0]->Owner();
    EXPECT_EQ(first.Find("Title")->GetComponent<engine::Label>()->Text, "Build the canteen");
    EXPECT_FALSE(first.Find("Story")->ActiveSelf());
    EXPECT_TRUE(entries[1]->Owner().Find("Story")->ActiveSelf());

    open->SetProgressValue(7);  // past its target: the entry's count is not capped
    EXPECT_EQ(first.Find("InProgress/Bar/Label")->GetComponent<engine::Label>()->Text, "7/5");
    EXPECT_FALSE(first.Find("Completed")->ActiveSelf());
    // The reward state, not the count, decides the look: at 7/5 the entry still counted as in
    // progress, and only CanClaim swaps the two halves.
    open->RewardState.SetValue(RewardItemState::CanClaim);
    EXPECT_TRUE(first.Find("Completed")->ActiveSelf());
    EXPECT_FALSE(first.Find("InProgress")->ActiveSelf());

    std::vector<std::string> claims, infos;
    auto claimToken = ViewEventBus::Subscribe<EventRequestClaimQuestReward>(
        engine::Delegate<void(const EventRequestClaimQuestReward&)>::Unowned(
            [&](const EventRequestClaimQuestReward& e) { claims.push_back(e.QuestID); }));
    auto infoToken = ViewEventBus::Subscribe<EventRequestShowQuestInfoPopup>(
        engine::Delegate<void(const EventRequestShowQuestInfoPopup&)>::Unowned(
            [&](const EventRequestShowQuestInfoPopup& e) { infos.push_back(e.QuestId); }));
    // The claim button inside the entry asks for the reward, while the entry's own button asks for
    // the quest's details. Using a different quest for each shows that the right id is sent.
    first.Find("Completed/Claim")->GetComponent<engine::Button>()->OnClick.Invoke();
    entries[1]->Owner().GetComponent<engine::Button>()->OnClick.Invoke();
    EXPECT_EQ(claims, std::vector<std::string>{"A"});
    EXPECT_EQ(infos, std::vector<std::string>{"B"});
    ViewEventBus::Unsubscribe(claimToken);
    ViewEventBus::Unsubscribe(infoToken);

    // A released entry waiting in the pool no longer follows its last quest.
    hud.SetQuests({});
    EXPECT_TRUE(List(hud).SpawnedWidgets().empty());
    // The test still holds the quest, so its listener counts can be read after the release. A
    // listener left behind would let a pooled entry react to a quest it no longer shows.
    EXPECT_EQ(open->Progress.ListenerCount(), 0u);
    EXPECT_EQ(open->RewardState.ListenerCount(), 0u);

    auto& overall = Get::ViewVars().CurrentQuestsProgress;
    // Overall progress has its own variable and label, and works with the list empty.
    overall.SetValue(engine::MakeShared<Progress>(Progress{3, 30}));
    EXPECT_EQ(Text(hud, "Panel/Quests/Progress/Label"), "3/30");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace hud_test
