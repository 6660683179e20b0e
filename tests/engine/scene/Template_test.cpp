/*
 * Builds object trees from JSON templates and checks components, fields, nested instances,
 * references, operations and error lines. The fixture writes files to a temporary asset folder,
 * registers the component classes with an Application and instantiates by path into a scene of its
 * own. Describe links JSON keys to members, so the small components here cover one kind of field
 * each. Bad data is expected to give a single log line with file and place while the rest of the
 * tree loads; a file that cannot be used as a whole gives null.
 */
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Gathered.h"
#include "engine/scene/OperationCall.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "platform/Platform.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"

namespace {

// The default of 34 shows whether a key that is absent from the JSON leaves its member alone.
class Label : public engine::Component {
    ENGINE_CLASS(Label, engine::Component)
public:
    std::string Text;
    int Size = 34;
    static void Describe(engine::ClassBuilder<Label>& c) { c.Field<&Label::Text>("text").Field<&Label::Size>("size"); }
};

// Carries no data; it exists to be collected by the Gathered list of a Route.
class Waypoint : public engine::Component {
    ENGINE_CLASS(Waypoint, engine::Component)
public:
    static void Describe(engine::ClassBuilder<Waypoint>&) {}
};

// A snapshot of a Route at the moment of its Awake, copied because looking at the component later
// could not show what was set by then.
struct Seen {
    bool TargetSet = false;
    std::string LabelText;
    std::size_t Points = 0;
};
std::vector<Seen> gSeen;

/// Records in Awake what the template set, to show that nothing wakes before the tree is complete.
class Route : public engine::Component {
    ENGINE_CLASS(Route, engine::Component)
public:
    engine::Ref<engine::GameObject> Target;
    engine::Ref<Label> Caption;
    std::vector<engine::Ref<engine::GameObject>> Stops;
    // Filled by the loader from the Waypoints on the route's own object and below it. Writing this
    // key in a file is an error.
    engine::Gathered<Waypoint> Points;
    static void Describe(engine::ClassBuilder<Route>& c) {
        c.Field<&Route::Target>("target")
            .Field<&Route::Caption>("caption")
            .Field<&Route::Stops>("stops")
            .Field<&Route::Points>("points");
    }

protected:
    // Caption is tested before its text is read, as routes without a caption are also created
    // here.
    void Awake() override { gSeen.push_back({static_cast<bool>(Target), Caption ? Caption->Text : "", Points.size()}); }
};

// A plain data class, not a component: it is loaded from its own JSON file and reached through an
// Asset field.
struct Sticker {
    std::string Art;
    static void Describe(engine::ClassBuilder<Sticker>& c) { c.Field<&Sticker::Art>("art"); }
};

class Badge : public engine::Component {
    ENGINE_CLASS(Badge, engine::Component)
public:
    engine::Asset<Sticker> Art;
    static void Describe(engine::ClassBuilder<Badge>& c) { c.Field<&Badge::Art>("art"); }
};

/// Calls an operation that the data names.
class Clicker : public engine::Component {
    ENGINE_CLASS(Clicker, engine::Component)
public:
    // Holds a target written as text, in the form Path:ClassName.Operation, with the path
    // optional.
    engine::OperationCall OnClick;
    int Presses = 0;
    void Press() { ++Presses; }
    static void Describe(engine::ClassBuilder<Clicker>& c) {
        // Registering Press under a name is what lets data refer to it. Presses is not described,
        // so it is neither read nor written.
        c.Field<&Clicker::OnClick>("onClick").Operation<&Clicker::Press>("Press");
    }
};

class Templates : public ::testing::Test {
protected:
    Templates() {
        // The asset root has to be set before the Application is constructed from the device,
        // which is why app is a pointer created here and not a direct member.
        device.AssetsRoot = assets.Root();
        app = std::make_unique<engine::Application>(device);
        // A class has to be known by name before a template mentions it; otherwise its node
        // reports an unknown component.
        app->Classes().Add<Label>();
        app->Classes().Add<Waypoint>();
        app->Classes().Add<Route>();
        app->Classes().Add<Badge>();
        app->Classes().Add<Clicker>();
        library = &engine::InstallTemplates(*app);
        // Declared as the last member, so the scene and its objects are destroyed before the
        // application and the folder.
        scene = std::make_unique<engine::Scene>("Test", 0);
        gSeen.clear();
        // The common template for instancing: a root with a Label and an inactive child with a
        // partial scale.
        assets.Write("Kit/Button.json", R"({
          "name": "Button",
          "components": {"Label": {"text": "Ok"}},
          "children": [{"name": "Icon", "position": {"x": 1, "y": 2, "z": 3}, "scale": {"x": 2}, "active": false}]
        })");
    }
    // Returns a plain pointer to the root in the fixture's scene, or null when the template as a
    // whole cannot be used.
    engine::GameObject* Make(const std::string& path) { return library->Instantiate(path, *scene); }

    support::AssetFolder assets;
    platform::Platform device;
    std::unique_ptr<engine::Application> app;
    engine::TemplateLibrary* library = nullptr;
    std::unique_ptr<engine::Scene> scene;
};

TEST_F(Templates, NodesGetTheirComponentsFieldsAndTransforms) {
    support::ErrorLog log;
    engine::GameObject* button = Make("Kit/Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Name(), "Button");
    ASSERT_NE(button->GetComponent<Label>(), nullptr);
    EXPECT_EQ(button->GetComponent<Label>()->Text, "Ok");
    EXPECT_EQ(button->GetComponent<Label>()->Size, 34);
    engine::GameObject* icon = button->Find("Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_EQ(icon->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    // Only x is given in the file, so y and z keep the scale of 1.
    EXPECT_EQ(icon->GetTransform().LocalScale(), glm::vec3(2, 1, 1));
    EXPECT_TRUE(log.Lines.empty());
}

TEST_F(Templates, NestedInstancesTakeComponentsChildrenAndOverrides) {
    // The first child instances Kit/Button and changes it in three ways: components on its root,
    // overrides by path inside it, and additional children. The second child is left plain, to
    // show that none of this leaks into the shared template.
    assets.Write("Window.json", R"({
      "name": "Window",
      "children": [
        {"name": "Ok", "template": "Kit/Button", "position": {"x": 5},
         "components": {"Label": {"size": 46}, "Waypoint": {}},
         "overrides": {"Icon": {"active": true, "Label": {"text": "i"}, "children": [{"name": "Dot"}]}},
         "children": [{"name": "Extra"}]},
        {"template": "Kit/Button"}
      ]
    })");
    support::ErrorLog log;
    engine::GameObject* window = Make("Window");
    ASSERT_NE(window, nullptr);
    engine::GameObject* ok = window->Find("Ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetComponent<Label>()->Text, "Ok");  // from the instanced template
    EXPECT_EQ(ok->GetComponent<Label>()->Size, 46);    // merged on top
    // The Label in the instancing node is merged into the one from the template, so with Waypoint
    // there are two components and not three.
    EXPECT_EQ(ok->Components().size(), 2u);
    EXPECT_NE(ok->GetComponent<Waypoint>(), nullptr);
    EXPECT_EQ(ok->GetTransform().LocalPosition().x, 5.0f);
    EXPECT_EQ(ok->Find("Icon")->GetComponent<Label>()->Text, "i");
    EXPECT_NE(ok->Find("Extra"), nullptr);
    EXPECT_NE(ok->Find("Icon/Dot"), nullptr);  // added inside the instance by the override
    EXPECT_TRUE(ok->Find("Icon")->ActiveSelf());  // shown by the override, hidden in the template
    // The second instance gives no name and is found as "Button"; its icon is still hidden, as in
    // the template.
    EXPECT_FALSE(window->Find("Button/Icon")->ActiveSelf());
    EXPECT_NE(window->Find("Button/Icon"), nullptr);  // an instance keeps its template's name
    EXPECT_TRUE(log.Lines.empty());
}

TEST_F(Templates, ReferencesAndGatheredListsAreSetBeforeAnythingWakes) {
    // Here "." means the template's own root. Map replaces this list when it instances the file as
    // Road/C.
    assets.Write("Stop.json", R"({"name": "Stop",
                                  "components": {"Waypoint": {}, "Route": {"caption": "Sign", "stops": ["."]}},
                                  "children": [{"name": "Sign", "components": {"Label": {"text": "inner"}}}]})");
    // The override under "." applies to the root of the instance, but its path "Road/C/Sign" is
    // resolved from Map's root, because Map is the file that contains it.
    assets.Write("Map.json", R"({
      "name": "Map",
      "components": {"Route": {"target": "Road/B", "caption": "Title", "stops": ["Road", "Road/B"]}},
      "children": [
        {"name": "Title", "components": {"Label": {"text": "Map"}}},
        {"name": "Road", "children": [
          {"name": "A", "components": {"Waypoint": {}}},
          {"name": "B", "active": false, "components": {"Waypoint": {}}},
          {"name": "C", "template": "Stop", "overrides": {".": {"Route": {"stops": ["Road/C/Sign"]}}}}
        ]}
      ]
    })");
    support::ErrorLog log;
    engine::GameObject* map = Make("Map");
    ASSERT_NE(map, nullptr);
    // The streamed text is evaluated only when the check fails, so Lines[0] is not touched while
    // the list is empty.
    EXPECT_TRUE(log.Lines.empty()) << log.Lines[0];
    auto* route = map->GetComponent<Route>();
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->Target.TryGet(), map->Find("Road/B"));
    EXPECT_EQ(route->Caption.TryGet(), map->Find("Title")->GetComponent<Label>());
    ASSERT_EQ(route->Stops.size(), 2u);
    EXPECT_EQ(route->Stops[1].TryGet(), map->Find("Road/B"));
    // Every waypoint below, inactive ones and those of instances included, in hierarchy order.
    ASSERT_EQ(route->Points.size(), 3u);
    EXPECT_EQ(&route->Points[0]->Owner(), map->Find("Road/A"));
    EXPECT_EQ(&route->Points[2]->Owner(), map->Find("Road/C"));

    // The instance's own references start from its root, the override's from the file that wrote it;
    // the override replaced the list.
    auto* inner = map->Find("Road/C")->GetComponent<Route>();
    EXPECT_EQ(inner->Caption->Text, "inner");
    ASSERT_EQ(inner->Stops.size(), 1u);
    EXPECT_EQ(inner->Stops[0].TryGet(), map->Find("Road/C/Sign"));
    // The one point is the Waypoint on Road/C itself, so gathering includes the route's own
    // object.
    EXPECT_EQ(inner->Points.size(), 1u);

    // Map's route woke first (it was made first) and already saw everything set.
    ASSERT_EQ(gSeen.size(), 2u);
    EXPECT_TRUE(gSeen[0].TargetSet);
    EXPECT_EQ(gSeen[0].LabelText, "Map");
    EXPECT_EQ(gSeen[0].Points, 3u);
    EXPECT_EQ(gSeen[1].LabelText, "inner");
}

TEST_F(Templates, NamedOperationsAreBoundToTheirComponent) {
    // The root's click names a component deeper in the tree. The inner click has no path and
    // therefore goes to the template's root, not to its own object.
    assets.Write("Dialog.json", R"({
      "name": "Dialog",
      "components": {"Clicker": {"onClick": "Body/Ok:Clicker.Press"}},
      "children": [{"name": "Body", "children": [
        {"name": "Ok", "components": {"Clicker": {"onClick": "Clicker.Press"}}}]}]
    })");
    support::ErrorLog log;
    engine::GameObject* dialog = Make("Dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(log.Lines.empty());
    auto* ok = dialog->Find("Body/Ok")->GetComponent<Clicker>();
    auto* root = dialog->GetComponent<Clicker>();
    EXPECT_TRUE(root->OnClick.Invoke());
    EXPECT_TRUE(ok->OnClick.Invoke());
    // One press on each side proves that the calls cross over. If the inner one were bound to
    // itself, ok would count 2 and root 0.
    EXPECT_EQ(ok->Presses, 1);
    EXPECT_EQ(root->Presses, 1);
    // The call is written back in the form in which it was read. Presses does not appear, as it is
    // not a described field.
    EXPECT_EQ(engine::ToJson(*root, {-1}), R"({"enabled":true,"onClick":"Body/Ok:Clicker.Press"})");
    dialog->Find("Body")->Destroy();
    // The target lay below Body, so the call reports false instead of reaching a destroyed
    // component. No frame has run in between.
    EXPECT_FALSE(root->OnClick.Invoke());
}

TEST_F(Templates, InstancingCyclesAreRefused) {
    // A instances B and B instances A, while Kept stands beside the repeated instance to show that
    // only that one node is dropped.
    assets.Write("A.json", R"({"name": "A", "children": [{"template": "B"}]})");
    assets.Write("B.json", R"({"name": "B", "children": [{"template": "A"}, {"name": "Kept"}]})");
    support::ErrorLog log;
    engine::GameObject* a = Make("A");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->Find("B/Kept"), nullptr);
    EXPECT_EQ(a->Find("B/A"), nullptr);
    // The line names B.json, the file with the closing link, and lists the whole chain from the
    // template that was asked for.
    EXPECT_EQ(log.Lines,
              (std::vector<std::string>{"[Data] assets/B.json: /children/0/template: instancing cycle: A -> B -> A"}));
}

TEST_F(Templates, BadDataIsOneLineNamingTheFileAndPlaceAndTheRestStillLoads) {
    assets.Write("Sticker/Paw.json", R"({"art": "paw"})");
    struct Case {
        std::string Node;
        std::string Error;
    };
    // Each case pairs a faulty node with the end of its expected line: the place in the file, then
    // the reason. The node is always the first child, so each place begins with /children/0.
    const std::vector<Case> cases = {
        {R"({"components": {"Flying": {}}})", "/children/0/components/Flying: unknown component Flying"},
        {R"({"components": {"Clicker": {"onClick": "Good:Clicker.Jump"}}})",
         "/children/0/components/Clicker/onClick: unknown operation Clicker.Jump"},
        {R"({"components": {"Clicker": {"onClick": "Good:Clicker.Press"}}})",
         "/children/0/components/Clicker/onClick: no Clicker on \"Good\""},
        {R"({"components": {"Clicker": {"onClick": "Press"}}})",
         "/children/0/components/Clicker/onClick: \"Press\" is not of the form Path:ClassName.Operation"},
        {R"({"components": {"Label": {"txt": "x"}}})", "/children/0/components/Label/txt: unknown key"},
        {R"({"components": {"Label": {"size": "big"}}})", "/children/0/components/Label/size: expected a number"},
        {R"({"components": {"Route": {"target": "Nowhere"}}})",
         "/children/0/components/Route/target: unknown reference \"Nowhere\""},
        {R"({"components": {"Route": {"caption": "Good"}}})",
         "/children/0/components/Route/caption: no Label on \"Good\""},
        {R"({"components": {"Route": {"points": []}}})",
         "/children/0/components/Route/points: this list is gathered on load; leave it out"},
        {R"({"template": "Kit/Nothing"})", "/children/0/template: missing template \"Kit/Nothing\""},
        {R"({"template": "../Kit/Button"})",
         "/children/0/template: template path \"../Kit/Button\" refused: it must stay inside the assets folder"},
        {R"({"components": {"Badge": {"art": "Sticker/Nope"}}})",
         "/children/0/components/Badge/art: unknown asset \"Sticker/Nope\""},
        {R"({"colour": "red"})", "/children/0/colour: unknown key"},
        {R"({"children": 3})", "/children/0/children: expected a list"},
    };
    for (const auto& c : cases) {
        // Good follows the faulty node, yet "no Label on "Good"" shows that it can be found:
        // references are resolved once the siblings exist, not while a node is being read.
        assets.Write("Bad.json", R"({"name": "Bad", "children": [)" + c.Node +
                                     R"(, {"name": "Good", "components": {"Badge": {"art": "Sticker/Paw"}}}]})");
        engine::Resources& resources = app->Get<engine::Resources>();
        resources.ReleaseUnused();  // the file changed: drop the cached tree
        support::ErrorLog log;
        engine::GameObject* bad = Make("Bad");
        ASSERT_NE(bad, nullptr) << c.Node;
        // Exactly one line: a fault must not cause follow-up errors, nor keep its sibling from
        // loading its sticker.
        ASSERT_EQ(log.Lines.size(), 1u) << c.Node;
        EXPECT_EQ(log.Lines[0], "[Data] assets/Bad.json: " + c.Error);
        auto* good = bad->Find("Good");
        ASSERT_NE(good, nullptr) << c.Node;
        EXPECT_EQ(good->GetComponent<Badge>()->Art->Art, "paw");
        bad->Destroy();
    }
}

TEST_F(Templates, BrokenFilesAndDeepNestingAreOneError) {
    // Forty nested nodes below the root, closed in step so that the text is valid JSON. Only the
    // depth is wrong with it.
    std::string deep = R"({"name": "Deep", "children": [)";
    for (int i = 0; i < 40; ++i) deep += R"({"children": [)";
    for (int i = 0; i < 40; ++i) deep += "]}";
    deep += "]}";
    assets.Write("Deep.json", deep);
    assets.Write("Broken.json", R"({"name": )");
    // Valid JSON, but a list where a template has to be an object; Broken fails earlier, while
    // parsing.
    assets.Write("List.json", R"([1, 2])");
    for (const char* path : {"Deep", "Broken", "List", "Missing"}) {
        support::ErrorLog log;
        EXPECT_EQ(Make(path), nullptr) << path;
        ASSERT_EQ(log.Lines.size(), 1u) << path;
        // rfind with position 0 tests for a prefix, so only the file name is fixed and the reason
        // may differ from path to path.
        EXPECT_EQ(log.Lines[0].rfind(std::string("[Data] assets/") + path + ".json: ", 0), 0u) << log.Lines[0];
    }
}

TEST_F(Templates, ScenesFromTheBuildListAreRegisteredByPosition) {
    // The position in this list becomes the build index: Core gets 0 and Gameplay 1. Each name
    // leads to a file in the Scenes folder.
    assets.Write("Scenes/BuildList.json", R"({"Scenes": ["Core", "Gameplay"]})");
    assets.Write("Scenes/Core.json", R"({"children": [{"name": "Camera"}, {"template": "Kit/Button"}]})");
    // A scene file can have several roots, so World names its sibling "Button" directly. That root
    // is written after it and is itself an instance named by its template.
    assets.Write("Scenes/Gameplay.json", R"({"children": [{"name": "World",
        "components": {"Route": {"target": "Button", "caption": "Button"}}}, {"template": "Kit/Button"}]})");
    support::ErrorLog log;
    engine::RegisterSceneTemplates(*app);
    engine::Scene* core = app->Scenes().Load("Core");
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->BuildIndex(), 0);
    EXPECT_EQ(core->Roots().size(), 2u);
    EXPECT_NE(core->Find("Button/Icon"), nullptr);
    engine::Scene* gameplay = app->Scenes().Load("Gameplay");
    ASSERT_NE(gameplay, nullptr);
    EXPECT_EQ(gameplay->BuildIndex(), 1);
    auto* route = gameplay->Find("World")->GetComponent<Route>();
    EXPECT_EQ(route->Target.TryGet(), gameplay->Find("Button"));
    // The caption names an object but the field wants a Label, so the reference goes to that
    // component, whose text comes from Kit/Button.
    EXPECT_EQ(route->Caption->Text, "Ok");
    EXPECT_TRUE(log.Lines.empty());
}

}  // namespace
