#include "game/economy/rewards/RewardClaimEffectsOverlay.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/economy/rewards/RewardEvents.h"
#include "game/economy/rewards/SpriteRewardAnimation.h"
#include "game/presentation/hud/HudFixture.h"
#include "game/presentation/hud/IngameHud.h"
#include "game/presentation/views/ViewGenerator.h"
#include "game/progression/inventory/TokenEvents.h"
#include "game/progression/inventory/TokenWidget.h"
#include "support/WorldPicture.h"

namespace hud_test {
namespace {

using Tessarn::CurrencyType;
using Tessarn::PopupSystem::IngameHud;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

// Rewards of coins, gems and hearts claimed over the HUD: each counter shows in turn while its
// coins fly to the HUD's counter of that currency. Written beside the build mid-flight.
class ClaimEffectsPicture : public support::WorldPicture {
protected:
    std::span<const Tessarn::ServiceRegistration> Services() const override { return kHudServices; }
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Draw();
    }
};

TEST_P(ClaimEffectsPicture, CoinsGemsAndHeartsFlyToTheirCounters) {
    PopupManager::Instance()->ShowPopup(PopupType::IngameHud);
    PopupManager::Instance()->ShowPopup(PopupType::RewardClaimEffectsOverlay);
    Seconds(0.5);
    auto& overlay =
        *PopupManager::Instance()->GetPopupByType<Tessarn::RewardClaimEffectsOverlay>(PopupType::RewardClaimEffectsOverlay);
    auto& hud = *PopupManager::Instance()->GetPopupByType<IngameHud>(PopupType::IngameHud);
    for (auto [type, amount] : {std::pair{CurrencyType::Soft, 1500}, std::pair{CurrencyType::Hard, 25},
                                std::pair{CurrencyType::Volunteer, 40}})
        Tessarn::ViewEventBus::Publish(Tessarn::EventViewRewardClaimEffect{
            .RewardDataEntity = engine::MakeShared<Tessarn::CurrencyRewardEntity>(type, amount)});
    Seconds(1.25);
    Save("claim_effects");

    // The gems' coins, launched at 0.5 s, are over the gem counter once 0.7 of their flight is done.
    Seconds(0.3);
    auto icons = overlay.FlyingIcons();
    ASSERT_EQ(icons.size(), 6u);  // the coins' have landed and gone back to the pool
    const auto* gems = hud.CurrencyHardRewardPoint.TryGet();
    const glm::vec2 expected = icons.front()->OffsetTo(*gems);
    const glm::vec3 at = icons.front()->Owner().GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, expected.x, 2.0f);
    EXPECT_NEAR(at.y, expected.y, 2.0f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A token counter under the HUD's counters, caught counting up from 10 to 25.
TEST_P(ClaimEffectsPicture, ATokenCounterCountingUp) {
    PopupManager::Instance()->ShowPopup(PopupType::IngameHud);
    auto* widget = Tessarn::ViewGenerator::GetOrCreateItemView<Tessarn::TokenWidget>("Prefabs/UI/TokenWidget", true);
    ASSERT_NE(widget, nullptr);
    widget->SetParent(&PopupManager::Instance()->_canvas->Owner().GetTransform());
    widget->RectTransform()->AnchorMin = widget->RectTransform()->AnchorMax = {0.0f, 1.0f};
    widget->RectTransform()->Pivot = {0.0f, 1.0f};
    widget->RectTransform()->AnchoredPosition = {40.0f, -312.0f};
    Seconds(0.2);
    Tessarn::EventBuses::Current().Service.Publish(
        Tessarn::EventTokenChanged{.Type = Tessarn::TokenType::Piastres, .Value = 25, .PreviousValue = 10});
    Seconds(0.35);
    const std::string shown = widget->Owner().Find("Value")->GetComponent<engine::Label>()->Text;
    EXPECT_GT(std::stoi(shown), 10);
    EXPECT_LT(std::stoi(shown), 25);
    Save("token_widget");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Phones, ClaimEffectsPicture, support::PhoneSizes(), support::PhoneName);

}  // namespace
}  // namespace hud_test
