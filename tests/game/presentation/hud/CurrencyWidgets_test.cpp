/*
 * Checks the HUD's currency counters, the income figure, the reward display and price colouring by
 * driving them with wallet changes or direct calls and reading the labels back. Shown numbers are
 * grouped in thousands with a no-break space, so expected texts are built with the same separator.
 * Timing is counted in frames of a sixtieth of a second, the default step of the fixture.
 */
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/economy/widgets/CurrencyRewardDisplayWidget.h"
#include "game/economy/widgets/UICurrencyTextColor.h"
#include "game/framework/events/EventBuses.h"
#include "game/presentation/hud/HudFixture.h"
#include "game/presentation/hud/IncomePerHourWidget.h"
#include "game/progression/tutorial/TutorialEvents.h"

namespace hud_test {
namespace {

using Tessarn::CurrencyType;
// The no-break space U+00A0 in UTF-8. It is one character but two bytes, which matters wherever
// text is cut by byte.
constexpr const char* kNbsp = "\xC2\xA0";

// Grouped("12", "480") gives the text shown for 12480. The first part is made a std::string
// because two character pointers cannot be added.
std::string Grouped(const char* high, const char* low) { return std::string(high) + kNbsp + low; }

class CurrencyWidgets : public HudFixture {};

TEST_F(CurrencyWidgets, AGainCountsUpThroughWholeNumbersInSevenTenthsOfASecond) {
    auto& hud = ShowHud();
    auto& wallet = Service<Tessarn::CurrencySystem>();
    wallet.SetCurrencyUntracked(CurrencyType::Soft, 1000);
    // Lets the counter settle on 1000 before the gain, so that the count starts from there.
    Frames(2);
    wallet.ModifyCurrency(CurrencyType::Soft, 350, false);
    std::vector<long> shown;
    for (int frame = 0; frame < 50; ++frame) {
        Frames(1);
        std::string text = Text(hud, "Panel/TopBar/Coins/Value");
        const auto space = text.find(kNbsp);
        // Values from 1000 to 1350 always have one separator, so a missing one means the label
        // shows something else. Erasing its two bytes turns the grouped 1350 into plain digits for
        // stol.
        ASSERT_NE(space, std::string::npos) << text;
        text.erase(space, 2);
        shown.push_back(std::stol(text));
    }
    EXPECT_GE(shown.front(), 1000);
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]) << "frame " << i;
    // shown[i] is read after i + 1 frames: index 30 is 31/60, about 0.52 s, and index 44 is 45/60
    // = 0.75 s, just past the end of the count.
    EXPECT_LT(shown[30], 1350) << "still counting after half a second";
    EXPECT_EQ(shown[44], 1350) << "done after 0.7 s";
    // The ease starts and ends slowly: the first and last tenth move less than the middle one.
    EXPECT_LT(shown[5] - 1000, shown[23] - shown[18]);
}

TEST_F(CurrencyWidgets, EachCounterAndTheEnergyPillIsTheHintAnchorOfItsKind) {
    std::vector<std::string> registered;
    // Subscribed before the HUD is shown, since the anchors register while it opens. The lambda
    // holds a local by reference, so the subscription is ended by hand before that local goes
    // away.
    auto token = Tessarn::ViewEventBus::Subscribe<Tessarn::EventRegisterHintClickElement>(
        engine::Delegate<void(const Tessarn::EventRegisterHintClickElement&)>::Unowned(
            [&](const Tessarn::EventRegisterHintClickElement& e) {
                if (e.IsRegistering) registered.push_back(e.HintClickId);
            }));
    ShowHud();
    Tessarn::ViewEventBus::Unsubscribe(token);
    // The energy pill registers under its type's name alone, which the energy hint looks for.
    EXPECT_EQ(registered, (std::vector<std::string>{"CurrencyPanel_Soft", "CurrencyPanel_Hard", "CurrencyPanel_Volunteer",
                                                    "CurrencyPanelEnergy"}));
}

TEST_F(CurrencyWidgets, TheIncomePerHourShowsBesideTheCoinsInDigitGroups) {
    auto& hud = ShowHud();
    auto& income = *Part(hud, "Panel/TopBar/Coins/Income").GetComponent<Tessarn::IncomePerHourWidget>();
    EXPECT_EQ(Text(hud, "Panel/TopBar/Coins/Income"), "+0/h") << "no location loaded";
    // The fraction is cut off, not rounded: 1250.9 shows as 1 250 and not 1 251. A value that is
    // not a number falls back to zero.
    income.ShowIncome(1250.9f);
    EXPECT_EQ(Text(hud, "Panel/TopBar/Coins/Income"), "+" + Grouped("1", "250") + "/h");
    income.ShowIncome(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Text(hud, "Panel/TopBar/Coins/Income"), "+0/h");
}

TEST_F(CurrencyWidgets, ARewardShowsInTheLineOfItsCurrencyAlone) {
    auto& scene = *app->Scenes().Active();
    auto* root = templates->Instantiate("Prefabs/UI/CurrencyRewardDisplay", scene);
    ASSERT_TRUE(root);
    auto& display = *root->GetComponent<Tessarn::CurrencyRewardDisplayWidget>();
    const auto line = [&](const char* name) { return root->Find(name); };
    const auto text = [&](const char* name) { return line(name)->Find("Text")->GetComponent<engine::Label>()->Text; };

    struct Case {
        CurrencyType Type;
        std::int32_t Amount;
        const char* Line;
        std::string Shown;
    };
    // The order matters after the loop: Volunteer comes last, so its line is the one that must
    // still be active once the ignored rewards have been passed in.
    for (const Case& c : {Case{CurrencyType::Hard, 5, "Hard", "5"}, Case{CurrencyType::Soft, 12480, "Soft", Grouped("12", "480")},
                          Case{CurrencyType::Volunteer, 7, "Volunteer", "7"}}) {
        const Tessarn::CurrencyRewardEntity reward(c.Type, c.Amount);
        display.Set(&reward);
        for (const char* name : {"Soft", "Hard", "Volunteer"})
            EXPECT_EQ(line(name)->ActiveSelf(), std::string(name) == c.Line) << c.Line << ": " << name;
        EXPECT_EQ(text(c.Line), c.Shown);
    }

    // Other rewards, or none, leave it as it was.
    const Tessarn::SoftCurrencyInHRewardEntity hours;
    display.Set(&hours);
    display.Set(nullptr);
    EXPECT_TRUE(line("Volunteer")->ActiveSelf());
    // Without a volunteer line, volunteer points show in no line.
    line("Volunteer")->Destroy();
    // A frame runs so that the destroyed line is really gone before the display looks for it.
    Frames(1);
    display.Set(CurrencyType::Volunteer, 3);
    EXPECT_FALSE(line("Soft")->ActiveSelf());
    EXPECT_FALSE(line("Hard")->ActiveSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CurrencyWidgets, APriceColoursItsTextOnlyInTheEntrysCurrency) {
    auto& hud = ShowHud();
    auto& label = *Part(hud, "Panel/TopBar/Gems/Value").GetComponent<engine::Label>();
    const engine::Color before = label.Tint;
    Tessarn::UICurrencyTextColor gems{CurrencyType::Hard, &label, engine::Color{1, 0, 0, 1}};
    // The entry is for gems, so Soft must return false and leave the tint alone. Checking the
    // refusal first proves that the red comes from the second call.
    EXPECT_FALSE(gems.Apply(CurrencyType::Soft));
    EXPECT_EQ(label.Tint, before);
    EXPECT_TRUE(gems.Apply(CurrencyType::Hard));
    EXPECT_EQ(label.Tint, (engine::Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace hud_test
