/*
 * Tests the two kinds of observable value: a dictionary that reports its changes by key, and
 * number properties that report each write. Listeners append what they hear to a list, and the
 * tests compare that list with the exact sequence expected, so both a missing and a doubled report
 * fail. Keys keep the order in which they were added, and the expected lists depend on it.
 */
#include "game/framework/values/ObservableDictionary.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/framework/values/properties/FloatProperty.h"
#include "game/framework/values/properties/IntProperty.h"

using namespace Tessarn;

namespace {

/// A dictionary of upgrade levels by upgrade id and what its listener heard.
class UpgradeLevels : public testing::Test, public engine::Lifetime {
protected:
    // Subscribed before any test body runs, so Reports also holds the entries a test adds as
    // preparation. Tests that don't want those clear it first.
    UpgradeLevels() { levels.KeyModified.Add<&UpgradeLevels::Heard>(this); }
    void Heard(const std::string& key, const int& value) { Reports.emplace_back(key, value); }

    ObservableDictionary<std::string, int> levels;
    std::vector<std::pair<std::string, int>> Reports;
};

using Reported = std::vector<std::pair<std::string, int>>;

}  // namespace

TEST_F(UpgradeLevels, ReportsEveryAdditionAssignmentAndRemoval) {
    levels.Add("Bowl", 1);
    levels.Set("Bowl", 1);  // the same value is reported again
    levels.Set("Bed", 2);   // an absent key is added at the end, reported once
    EXPECT_TRUE(levels.ForceUpdate("Bed"));
    EXPECT_FALSE(levels.ForceUpdate("Toy"));
    EXPECT_FALSE(levels.Remove("Toy"));
    EXPECT_TRUE(levels.Remove("Bowl"));
    // A removal is reported with a default value, hence the 0 for Bowl though it held 1. The
    // failed calls on Toy leave no trace.
    EXPECT_EQ(Reports, (Reported{{"Bowl", 1}, {"Bowl", 1}, {"Bed", 2}, {"Bed", 2}, {"Bowl", 0}}));

    levels.Add("Bowl", 3);  // re-added: last
    EXPECT_EQ(levels.Keys(), (std::vector<std::string>{"Bed", "Bowl"}));
    EXPECT_EQ(levels.Values(), (std::vector<int>{2, 3}));
}

TEST_F(UpgradeLevels, MisuseFailsAndChangesNothing) {
    levels.Add("Bowl", 1);
    Reports.clear();
    // The inner try checks the message and throws again, so that EXPECT_THROW can still check the
    // type.
    EXPECT_THROW(
        try { levels.Add("Bowl", 5); } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "The dictionary already contains the key");
            throw;
        },
        std::invalid_argument);
    EXPECT_EQ(levels.At("Bowl"), 1);
    EXPECT_EQ(levels.Count(), 1u);
    EXPECT_THROW(levels.At("Toy"), std::out_of_range);
    int value = 7;
    EXPECT_FALSE(levels.TryGetValue("Toy", value));
    // A failed lookup overwrites the caller's variable with the default value; the 7 is lost.
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(Reports.empty());
}

TEST_F(UpgradeLevels, PairOperationsCompareValuesAndReportNothing) {
    levels.Add("Bowl", 1);
    Reports.clear();
    EXPECT_FALSE(levels.Contains("Bowl", 2));
    // The pair form removes only when the value matches too. Unlike removal by key it is silent,
    // as is Clear, so the addition of Bed is the only report left.
    EXPECT_FALSE(levels.Remove("Bowl", 2));
    EXPECT_TRUE(levels.Contains("Bowl", 1));
    EXPECT_TRUE(levels.Remove("Bowl", 1));
    levels.Add("Bed", 1);
    levels.Clear();
    EXPECT_EQ(levels.Count(), 0u);
    EXPECT_EQ(Reports, (Reported{{"Bed", 1}}));
}

TEST_F(UpgradeLevels, ListenersMayChangeTheDictionaryAndWalksSeeTheirCopy) {
    levels.Add("Bowl", 1);
    levels.Add("Bed", 1);
    // A copy taken before the changes: it keeps Bowl in first place after the dictionary has
    // dropped it.
    auto walk = levels.Entries();
    levels.KeyModified.Add(engine::Delegate<void(const std::string&, const int&)>::Unowned(
        [this](const std::string& key, const int&) {
            // The changes nest: adding Toy removes Bowl, and the report of that removal adds Lamp.
            // Lamp matches neither condition, which ends the chain.
            if (key == "Toy") levels.Remove("Bowl");
            if (key == "Bowl") levels.Set("Lamp", 1);
        }));
    levels.Add("Toy", 1);  // removes Bowl, whose removal adds Lamp
    EXPECT_EQ(levels.Keys(), (std::vector<std::string>{"Bed", "Toy", "Lamp"}));
    EXPECT_EQ(walk.size(), 2u);
    EXPECT_EQ(walk[0].first, "Bowl");

    // Subscribing with execute calls only the new listener, once per entry in order.
    Reports.clear();
    Reported late;
    levels.Subscribe(engine::Delegate<void(const std::string&, const int&)>::Unowned(
                         [&late](const std::string& k, const int& v) { late.emplace_back(k, v); }),
                     true);
    EXPECT_EQ(late, (Reported{{"Bed", 1}, {"Toy", 1}, {"Lamp", 1}}));
    EXPECT_TRUE(Reports.empty());
}

TEST(ObservableDictionary, RemovingAReferenceReportsNone) {
    ObservableDictionary<int, std::shared_ptr<int>> views;
    std::vector<bool> present;
    views.KeyModified.Add(engine::Delegate<void(const int&, const std::shared_ptr<int>&)>::Unowned(
        [&present](const int&, const std::shared_ptr<int>& v) { present.push_back(v != nullptr); }));
    views.Add(7, std::make_shared<int>(1));
    views.Remove(7);
    // The default value of a shared pointer is null, so a listener on such a dictionary must
    // expect null when a key goes.
    EXPECT_EQ(present, (std::vector<bool>{true, false}));
}

TEST(ObservableProperties, NotifyOnEveryWriteAndOperateInPlace) {
    using namespace Tessarn::Utils::Properties;
    IntProperty a(5);
    IntProperty b(3);
    std::vector<int> heard;
    auto listener = engine::Delegate<void(std::int32_t)>::Unowned([&heard](std::int32_t v) { heard.push_back(v); });
    a.AddOnValueChanged(listener);
    a.SetValue(5);
    // The operator changes its left operand and returns a reference to it: a becomes 5 - 3 = 2,
    // and b is only read.
    IntProperty& result = a - b;
    EXPECT_EQ(&result, &a);
    EXPECT_EQ(a.Value(), 2);
    EXPECT_EQ(b.Value(), 3);
    // Subscribing alone reports nothing. Writing 5 over 5 does, followed by the 2 from the
    // subtraction.
    EXPECT_EQ(heard, (std::vector<int>{5, 2}));

    std::vector<int> raised;
    b.AddOnValueChangedWithRaise(
        engine::Delegate<void(std::int32_t)>::Unowned([&raised](std::int32_t v) { raised.push_back(v); }));
    EXPECT_EQ(raised, std::vector<int>{3});

    IntProperty big(2147483647);
    big + 1;
    // Adding one to the largest int32 wraps to the smallest. It is spelt as a subtraction because
    // 2147483648 doesn't fit an int.
    EXPECT_EQ(big.Value(), -2147483647 - 1);

    FloatProperty f(5.5f);
    f - 2.0f;
    EXPECT_FLOAT_EQ(f.Value(), 3.5f);
    // The same delegate object is used to add and to remove, and the write of 9 after it goes
    // unheard.
    a.RemoveOnValueChanged(listener);
    a.SetValue(9);
    EXPECT_EQ(heard.size(), 2u);
}
