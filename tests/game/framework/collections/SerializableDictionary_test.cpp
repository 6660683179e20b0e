/*
 * Checks how the dictionaries that are stored as two parallel arrays, m_keys and m_values, turn
 * into pairs and back. OnAfterDeserialize joins the arrays into pairs and frees them, and
 * engine::ToJson makes them again from the pairs. The tests either fill the arrays by hand, which
 * stands in for a load, or go through JSON and a template. The order of the pairs counts as well
 * as their content.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/framework/collections/NamedDictionaries.h"
#include "game/progress/PetTasksDictionary.h"
#include "platform/Platform.h"
#include "support/AssetFolder.h"

using namespace Tessarn;

namespace {

// Gives the dictionary an owner with a described field, so that reading and writing go through the
// class description as they do for a real object.
struct Holder {
    StringIntDictionary Table;
    static void Describe(engine::ClassBuilder<Holder>& c) { c.Field<&Holder::Table>("Table"); }
};

// Keeps the order of iteration, so comparing two results also fails when equal pairs come in
// another order.
std::vector<std::pair<std::string, int>> Pairs(const StringIntDictionary& d) {
    std::vector<std::pair<std::string, int>> pairs;
    for (const auto& [k, v] : d) pairs.emplace_back(k, v);
    return pairs;
}

}  // namespace

TEST(SerializableDictionary, AfterReadRebuildsPairsOrDoesNothing) {
    struct Case {
        const char* name;
        // nullopt leaves the pointer null, which is a different case from an array with no
        // elements: the first changes nothing, the second clears the table.
        std::optional<std::vector<std::string>> keys;
        std::optional<std::vector<int>> values;
        std::vector<std::pair<std::string, int>> pairs;
        bool arraysDropped;
    };
    // In the first case "a" takes its place from index 0 and its value from index 2, giving a=3,
    // b=2. Three keys against two values, or an absent array, leave the earlier pairs alone.
    const std::vector<Case> cases = {
        {"repeated key: first place, last value", std::vector<std::string>{"a", "b", "a"}, std::vector<int>{1, 2, 3},
         {{"a", 3}, {"b", 2}}, true},
        {"lengths differ", std::vector<std::string>{"a", "b", "c"}, std::vector<int>{1, 2}, {{"old", 9}}, false},
        {"keys missing", std::nullopt, std::vector<int>{1}, {{"old", 9}}, false},
        {"both empty", std::vector<std::string>{}, std::vector<int>{}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StringIntDictionary d;
        // An earlier pair tells "did nothing" from "rebuilt as empty": it survives a refused read
        // and is gone after two empty arrays.
        d.Set("old", 9);
        if (c.keys) d.m_keys = std::make_unique<std::vector<std::string>>(*c.keys);
        if (c.values) d.m_values = std::make_unique<std::vector<int>>(*c.values);
        d.OnAfterDeserialize("test");
        EXPECT_EQ(Pairs(d), c.pairs);
        // True only when both arrays are gone. With the keys missing, m_keys is null from the
        // start, but m_values is still held, so the result is false.
        EXPECT_EQ(!d.m_keys && !d.m_values, c.arraysDropped);
    }
}

TEST(SerializableDictionary, WritingMakesArraysOfCountElementsAgain) {
    Holder holder;
    ASSERT_TRUE(engine::FromJson(R"({"Table": {"m_keys": ["a", "b", "a"], "m_values": [1, 2, 3]}})", holder));
    // The load has already joined the arrays, so they are released and the pairs are the one copy
    // of the data.
    EXPECT_FALSE(holder.Table.m_keys);
    EXPECT_EQ(holder.Table.Get("a"), 3);
    EXPECT_EQ(holder.Table.Get("missing"), std::nullopt);  // never throws
    EXPECT_EQ(engine::ToJson(holder, {-1}), R"({"Table":{"m_keys":["a","b"],"m_values":[3,2]}})");
    // Writing leaves the new arrays in the table. They have two elements, not the three that were
    // read, because the repeated "a" was merged.
    ASSERT_TRUE(holder.Table.m_keys);
    EXPECT_EQ(holder.Table.m_keys->size(), holder.Table.Count());

    Holder empty;
    EXPECT_EQ(engine::ToJson(empty, {-1}), R"({"Table":{"m_keys":[],"m_values":[]}})");
}

TEST(SerializableDictionary, EnumKeysAndNullSceneKeys) {
    PetTasksDictionary tasks;
    tasks.m_keys.reset(new std::vector<PetTaskType>{PetTaskType::Food, PetTaskType::PillRed});
    tasks.m_values.reset(new std::vector<int>{2, 5});
    tasks.OnAfterDeserialize();
    EXPECT_EQ(tasks.Get(PetTaskType::PillRed), 5);
    EXPECT_FALSE(tasks.ContainsKey(PetTaskType::Sleep));

    SceneObjectPairDictionary pairs;
    // One element made by default is a null reference, so this table has a single pair whose key
    // is null.
    pairs.m_keys.reset(new std::vector<engine::Ref<engine::GameObject>>(1));
    pairs.m_values.reset(new std::vector<engine::Ref<engine::GameObject>>(1));
    pairs.OnAfterDeserialize("pairs");
    EXPECT_EQ(pairs.Count(), 0u);  // skipped with a warning
}

TEST(SerializableDictionary, CopiesOwnTheirPairs) {
    StringStringDictionary source;
    source.Set("k", "v");
    StringStringDictionary copy(source);
    // The copy was made before this change and still answers "v"; CopyFrom then replaces its
    // value, and Add refuses a key that is present.
    source.Set("k", "changed");
    EXPECT_EQ(copy.Get("k"), "v");
    copy.CopyFrom(source);
    EXPECT_EQ(copy.Get("k"), "changed");
    EXPECT_FALSE(copy.Add("k", "again"));
    EXPECT_TRUE(copy.Remove("k"));
    EXPECT_EQ(copy.Count(), 0u);
}

namespace {

class Props : public engine::Component {
    ENGINE_CLASS(Props, engine::Component)
public:
    StringSceneObjectDictionary ByName;
    static void Describe(engine::ClassBuilder<Props>& c) { c.Field<&Props::ByName>("byName"); }
};

}  // namespace

// A template sets scene references only when its whole tree is made; the table is rebuilt from
// its arrays at its first use, after that.
TEST(SerializableDictionary, SceneReferencesFromATemplate) {
    support::AssetFolder assets;
    platform::Platform device;
    device.AssetsRoot = assets.Root();
    engine::Application app(device);
    // The template below names this component, so the class has to be known before Instantiate.
    app.Classes().Add<Props>();
    auto& library = engine::InstallTemplates(app);
    engine::Scene scene("Test", 0);
    assets.Write("Pet.json", R"({
      "name": "Pet",
      "components": {"Props": {"byName": {"m_keys": ["hat", "bowl", "none"], "m_values": ["Hat", "Bowl", ""]}}},
      "children": [{"name": "Hat"}, {"name": "Bowl"}]
    })");
    engine::GameObject* pet = library.Instantiate("Pet", scene);
    ASSERT_NE(pet, nullptr);
    const auto& table = pet->GetComponent<Props>()->ByName;
    // A null reference is dropped as a key but kept as a value: "none" still counts, and its Get
    // holds a reference that tests false.
    EXPECT_EQ(table.Count(), 3u);
    EXPECT_EQ(table.Get("hat")->TryGet(), pet->Find("Hat"));
    EXPECT_EQ(table.Get("bowl")->TryGet(), pet->Find("Bowl"));
    EXPECT_FALSE(*table.Get("none"));
}
