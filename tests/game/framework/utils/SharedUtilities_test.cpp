/*
 * Fixes the edge behaviour of the shared game helpers: random choice, lists, text, number parsing,
 * vectors, curves, cloning and scene edits. Most are pure functions checked by direct calls with
 * worked values. Tests that need a running application use the Device fixture, whose app supplies
 * the scenes and the frames that drive tweens. Many cases settle what a helper returns for empty,
 * missing or out-of-range input, which callers may rely on in place of an exception.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/HeadlessDevice.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/utils/AxisCurveSet.h"
#include "game/framework/utils/CloneUtils.h"
#include "game/framework/utils/CollectionExtensions.h"
#include "game/framework/utils/EngineExtensions.h"
#include "game/framework/utils/FloatExtensions.h"
#include "game/framework/utils/GenericStateMachine.h"
#include "game/framework/utils/LocalPositionOffsetHandler.h"
#include "game/framework/utils/MiscExtensions.h"
#include "game/framework/utils/NumberParse.h"
#include "game/framework/utils/RandomUtil.h"
#include "game/framework/utils/StringUtils.h"
#include "game/framework/utils/VectorExtensions.h"
#include "game/framework/utils/VectorUtils.h"
#include "platform/simulated/SimulatedPlatform.h"

using namespace Tessarn;
using namespace Tessarn::Utils;

namespace {

// Gives the headless fixture a short suite name; the tests under it use its app.
class Device : public support::HeadlessDevice {};

enum class PetState { Idle = 0, Walking = 1 };

struct Record {
    std::string Name;
    std::vector<int> Levels;
    // Lists the fields by name for the class builder. The cloning test checks both of them, one as
    // a plain value and one as a list.
    static void Describe(engine::ClassBuilder<Record>& c) {
        c.Field<&Record::Name>("Name").Field<&Record::Levels>("Levels");
    }
};

}  // namespace

TEST(RandomUtil, EveryWeightOwnsTheStretchAboveThePreviousSum) {
    struct Case {
        std::vector<float> Weights;
        float Draw;
        int Index;
    };
    // Weights 1, 1, 2 have the running sums 1, 2, 4. A draw of 1.5 lies between the first two sums
    // and gives index 1; a draw of 4, the whole sum, still gives the last index. With no weights
    // the answer is -1.
    const Case cases[] = {
        {{1, 1, 2}, 0.5f, 0}, {{1, 1, 2}, 1.0f, 0}, {{1, 1, 2}, 1.5f, 1}, {{1, 1, 2}, 2.0f, 2},
        {{1, 1, 2}, 4.0f, 2}, {{1, 1, 0}, 2.0f, 1}, {{0, 0}, 0.0f, 0},   {{}, 0.0f, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(RandomUtil::PickByDraw({}, c.Weights, c.Draw), c.Index) << c.Draw;
    const std::vector<float> weights{1, 1, 2};
    // The predicate names indices to pass over, the reverse of GetRandom below, where it names the
    // values allowed.
    EXPECT_EQ(RandomUtil::PickByDraw([](int i) { return i == 2; }, weights, 2.0f), 1);
}

TEST_F(Device, RandomChoicesStayInRangeAndNeverRepeat) {
    EXPECT_EQ(RandomUtil::RollChances(std::vector<float>{}), -1);
    EXPECT_FALSE(RandomUtil::GetRandom(std::vector<int>{}));
    // With no match the result is a default int, so a caller can't tell it from a real 0 in the
    // list.
    EXPECT_EQ(CollectionExtensions::GetRandom<int>({1, 2, 3}, [](const int& v) { return v > 5; }), 0);
    EXPECT_EQ(CollectionExtensions::GetRandom<int>({1, 2, 3}, [](const int& v) { return v == 2; }), 2);

    // The upper bound is exclusive: 5 to 15 holds exactly ten numbers, so asking for ten must
    // return them all, in some order. Asking for eleven throws.
    auto numbers = RandomUtil::GenerateNonRepeatingRandoms(10, 5, 15);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    // The widest range neither overflows nor repeats.
    auto wide = RandomUtil::GenerateNonRepeatingRandoms(1000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_EQ(std::set<int>(wide.begin(), wide.end()).size(), 1000u);
    EXPECT_THROW(RandomUtil::GenerateNonRepeatingRandoms(11, 5, 15), std::out_of_range);
    EXPECT_THROW(RandomUtil::GenerateNonRepeatingRandoms(-1, 0, 15), std::out_of_range);
    // From 3 up to but excluding 3 there is nothing to draw.
    EXPECT_THROW(RandomUtil::GenerateNonRepeatingRandoms(1, 3, 3), std::out_of_range);
}

TEST(CollectionExtensions, StepsRoundTheListAndAddsOnlyNewItems) {
    std::vector<int> list{1, 2, 3};
    EXPECT_EQ(CollectionExtensions::GetNextElement(list, 3), 1);
    EXPECT_EQ(CollectionExtensions::GetNextElement(list, 1), 2);
    // An item that isn't in the list comes back unchanged.
    EXPECT_EQ(CollectionExtensions::GetNextElement(list, 9), 9);
    EXPECT_EQ(CollectionExtensions::GetPreviousElement(list, 1), 3);
    CollectionExtensions::AddIfUnique(list, 2);
    CollectionExtensions::AddIfUnique(list, 4);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty<int>(nullptr));
}

TEST(GenericStateMachine, TellsEverySwitchIncludingToTheSameState) {
    GenericStateMachine<PetState> machine;
    std::vector<std::pair<PetState, PetState>> heard;
    machine.OnTransition.Add(engine::Delegate<void(PetState, PetState)>::Unowned(
        [&heard](PetState a, PetState b) { heard.emplace_back(a, b); }));
    // Initialize sets the first state without telling the listeners; only Switch does.
    machine.Initialize(PetState::Walking);
    EXPECT_TRUE(heard.empty());
    machine.Switch(PetState::Walking);
    EXPECT_EQ(machine.PrevState(), PetState::Walking);
    EXPECT_EQ(heard, (std::vector<std::pair<PetState, PetState>>{{PetState::Walking, PetState::Walking}}));
}

TEST(StringUtils, WritesColourTagsAndGroupedNumbers) {
    // 0.5 * 255 is 127.5, cut to 127 (7F). Alpha is left out, and the next line shows channels
    // clamped to 0 and 1 first.
    EXPECT_EQ(StringUtils::GetColorHexString({1, 0.5f, 0, 0.3f}), "FF7F00");
    EXPECT_EQ(StringUtils::GetColorHexString({2, -1, 1, 1}), "FF00FF");
    EXPECT_EQ(StringUtils::AddColorTag("Hi", "#12AB34"), "<color=#12AB34>Hi</color>");
    EXPECT_EQ(StringUtils::GetNumberWithCommas(1234567, 2), "1,234,567.00");
    // The separator is a no-break space, so a number isn't split across lines.
    EXPECT_EQ(StringUtils::GetNumberWithSpaces(1234567, 0), "1\u00A0234\u00A0567");
    EXPECT_TRUE(StringUtils::HasPattern("Reward {0}"));
    EXPECT_FALSE(StringUtils::HasPattern("Reward {a}"));
    EXPECT_EQ(MiscExtensions::SetColorTag("", "red"), "");
    EXPECT_EQ(MiscExtensions::SetColorTag("Hi", "red"), "<color=red>Hi</color>");
    EXPECT_EQ(MiscExtensions::Truncate("Shelter", 3), "She");
    EXPECT_EQ(MiscExtensions::Truncate("Shelter", 7), "Shelter");
    EXPECT_EQ(MiscExtensions::Truncate("\xC3\xA9t\xC3\xA9", 2), "\xC3\xA9t");  // two characters, three bytes
}

TEST(NumberParse, ReadsEnUsNumbersOnly) {
    EXPECT_EQ(NumberParse::Int32(" 60 "), 60);
    EXPECT_EQ(NumberParse::Int32("+7"), 7);
    EXPECT_EQ(NumberParse::Int32("-7"), -7);
    // 2147483648 is one more than an int32 holds, so it is refused and not clamped.
    for (const char* bad : {"", "sixty", "6 0", "2147483648", "1.5", "++1"}) EXPECT_FALSE(NumberParse::Int32(bad)) << bad;
    EXPECT_EQ(NumberParse::Float("0.1"), 0.1f);
    EXPECT_EQ(NumberParse::Double("1,234.5"), 1234.5);
    EXPECT_EQ(NumberParse::Double("1,234,567"), 1234567.0);
    EXPECT_EQ(NumberParse::Double("-2e3"), -2000.0);
    // A comma must be followed by a full group of three digits. This keeps a decimal comma, as in
    // "0,5", from being read as a different number. 1e999 is beyond a double and is refused, not
    // turned into infinity.
    for (const char* bad : {"0,5", "1,23", "1,2345", "1e999", "nan", "inf", "1.2.3"}) EXPECT_FALSE(NumberParse::Double(bad)) << bad;
}

TEST(FloatExtensions, RoundsToStepsAndWrapsAngles) {
    // Halves go to the even step: 2.5 gives 2 and 3.5 gives 4. Likewise 1.25 is 2.5 steps of 0.5,
    // so it becomes 2 steps, or 1. A step of zero or less leaves the value alone.
    EXPECT_FLOAT_EQ(FloatExtensions::RoundTo(2.5f, 1), 2);
    EXPECT_FLOAT_EQ(FloatExtensions::RoundTo(3.5f, 1), 4);
    EXPECT_FLOAT_EQ(FloatExtensions::RoundTo(0.26f, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(FloatExtensions::RoundTo(1.25f, 0.5f), 1);
    EXPECT_FLOAT_EQ(FloatExtensions::RoundTo(1.25f, 0), 1.25f);
    EXPECT_FLOAT_EQ(FloatExtensions::RoundTo(1.25f, -1), 1.25f);
    EXPECT_FLOAT_EQ(FloatExtensions::ClampToDegrees(-30), 330);
    EXPECT_FLOAT_EQ(FloatExtensions::ClampToDegrees(720), 0);
    // 90'061.5 s less one day of 86'400 s is 3'661.5 s, cut to whole seconds.
    EXPECT_EQ(MiscExtensions::GetCurrentDaySeconds(TimeSpan::FromMilliseconds(90'061'500)), 3661);
}

TEST(VectorUtils, PlacesPointsOnCirclesAndArcs) {
    EXPECT_TRUE(VectorUtils::AreEqual(VectorUtils::GetCirclePosition3({1, 2, 3}, 1, 90), {2, 2, 3}, 1e-5f));
    EXPECT_TRUE(VectorUtils::AreEqual(VectorUtils::GetCirclePosition2({0, 0, 0}, 2, 0), {0, 2, 0}, 1e-5f));
    const glm::vec3 start{0, 0, 0}, end{4, 2, 0};
    // Halfway the straight line is at (2, 1, 0), and the height of 3 is added to y.
    EXPECT_TRUE(VectorUtils::AreEqual(VectorUtils::Parabola3D(start, end, 3, 0.5f), {2, 4, 0}, 1e-5f));
    EXPECT_TRUE(VectorUtils::AreEqual(VectorUtils::Parabola3D(start, end, 3, 1), end, 1e-5f));
    // A zero vector has no direction to stretch along, so it stays zero despite the minimum
    // length.
    EXPECT_TRUE(VectorUtils::AreEqual(VectorExtensions::ClampBottom({0, 0, 0}, 2), {0, 0, 0}, 0));
    EXPECT_TRUE(VectorUtils::AreEqual(VectorExtensions::ClampTop({3, 4, 0}, 1), {0.6f, 0.8f, 0}, 1e-5f));
}

TEST(CloneUtils, ACopySharesNothingWithItsSource) {
    auto source = engine::Shared<Record>::Make(Record{"Bowl", {1, 2}});
    auto copy = CloneUtils::CloneObjectSerializable(source);
    copy->Levels.push_back(3);
    EXPECT_EQ(copy->Name, "Bowl");
    EXPECT_EQ(source->Levels.size(), 2u);
    EXPECT_FALSE(CloneUtils::CloneObjectSerializable(engine::Shared<Record>()));
}

TEST(AxisCurveSet, StartsFlatAndEasesOnEveryAxis) {
    EXPECT_EQ(AxisCurveSet{}.Evaluate(0.5f), glm::vec3(0));
    const auto set = AxisCurveSet::EaseInOut(0, 0, 1, 2);
    EXPECT_NEAR(set.Evaluate(0.5f).y, 1.0f, 1e-4f);
    EXPECT_EQ(set.Evaluate(1).z, 2.0f);
    const auto curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // A curve with two keys has no inner ones, so the last key keeps its value.
    EXPECT_EQ(EngineExtensions::OffsetInnerKeys(curve, 5).Keys()[1].Value, 1.0f);
}

TEST_F(Device, SceneEditsAreSafeOnMissingAndInactiveObjects) {
    engine::Scene& scene = app->Scenes().Persistent();
    engine::GameObject& parent = scene.CreateObject("Parent");
    engine::GameObject& child = scene.CreateObject("Child");
    child.GetTransform().SetParent(&parent.GetTransform());
    // From here the child's own flag and its state in the hierarchy can differ, which the checks
    // below rely on.
    parent.SetActive(false);

    EngineExtensions::SetActiveSafe(nullptr, true);
    EngineExtensions::SetActiveSafe(&child, true);  // already its own flag: nothing
    EXPECT_TRUE(child.ActiveSelf());
    child.SetActive(false);
    EngineExtensions::ToggleActiveSafe(&child, true);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());

    // An offset is taken from the first-seen position, never added up.
    auto& handler = child.AddComponent<LocalPositionOffsetHandler>();
    child.GetTransform().SetLocalPosition({1, 1, 1});
    // The base is taken at the first SetOffset, not when the component is added: the position was
    // set in between. Both calls then give (1, 1, 1) + (0, 1, 0).
    handler.SetOffset({0, 1, 0});
    handler.SetOffset({0, 1, 0});
    EXPECT_EQ(child.GetTransform().LocalPosition(), glm::vec3(1, 2, 1));
}

TEST_F(Device, ABlendableTweenReportsTheChangeOfEachUpdate) {
    std::vector<float> deltas;
    FloatExtensions::DoBlendable(0, 10, 1, engine::Delegate<void(float)>::Unowned([&deltas](float d) { deltas.push_back(d); }));
    // 70 frames of 1/60 s last about 1.17 s, enough to finish the one second tween, so the changes
    // must add up to the full 10.
    for (int i = 0; i < 70; ++i) app->RunFrame(1.0 / 60, false);
    ASSERT_FALSE(deltas.empty());
    float sum = 0;
    for (float d : deltas) sum += d;
    EXPECT_NEAR(sum, 10.0f, 1e-4f);
}
