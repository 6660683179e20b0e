// Instancing a template of about 200 nodes with two or three components each. Target: 1 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Color.h"
#include "engine/scene/Gathered.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateLibrary.h"
#include "platform/Platform.h"

namespace {

// Writes a template tree of 201 nodes to a temporary directory, parses it once and then times only
// the instancing. LeafNode and BenchTemplate assemble the JSON; the four component classes give it
// plain values, colours, references by path and a gathered list to fill. The classes and the
// palette names have to be registered before the first instancing, because the JSON refers to both
// by name. Every round checks the gathered list and destroys the tree with the timer stopped.
class Caption : public engine::Component {
    ENGINE_CLASS(Caption, engine::Component)
public:
    std::string Text;
    int Size = 34;
    static void Describe(engine::ClassBuilder<Caption>& c) {
        c.Field<&Caption::Text>("text").Field<&Caption::Size>("size");
    }
};

class Tint : public engine::Component {
    ENGINE_CLASS(Tint, engine::Component)
public:
    engine::Color Fill;
    float Radius = 0;
    glm::vec2 Offset{0};
    static void Describe(engine::ClassBuilder<Tint>& c) {
        c.Field<&Tint::Fill>("color").Field<&Tint::Radius>("radius").Field<&Tint::Offset>("offset");
    }
};

// Both references are written in the JSON as node paths; label names a node too, though its field
// is a reference to the Caption on it.
class Link : public engine::Component {
    ENGINE_CLASS(Link, engine::Component)
public:
    engine::Ref<engine::GameObject> Target;
    engine::Ref<Caption> Label;
    static void Describe(engine::ClassBuilder<Link>& c) {
        c.Field<&Link::Target>("target").Field<&Link::Label>("label");
    }
};

// The template gives the Collector no links value, yet the loop expects 70 of them: the list is
// filled from the tree during instancing.
class Collector : public engine::Component {
    ENGINE_CLASS(Collector, engine::Component)
public:
    engine::Gathered<Link> Links;
    static void Describe(engine::ClassBuilder<Collector>& c) { c.Field<&Collector::Links>("links"); }
};

constexpr int kGroups = 10;
constexpr int kLeaves = 19;  // 1 + 10 + 190 = 201 nodes

// Odd leaves go through the nested template Bench/Leaf, even ones are written out with a position
// and a Tint, and every third leaf also gets a Link. Group 2, leaf 3 is odd and a multiple of
// three: it uses the template, its text is "Item 41" (2 * 19 + 3) and its label points to its own
// path, Group2/Leaf3.
std::string LeafNode(int group, int leaf) {
    std::string name = "Leaf" + std::to_string(leaf);
    std::string text = R"("Caption": {"text": "Item )" + std::to_string(group * kLeaves + leaf) + R"(", "size": 28})";
    std::string link = leaf % 3 == 0 ? R"(, "Link": {"target": "Group0/Leaf1", "label": "Group)" +
                                           std::to_string(group) + "/Leaf" + std::to_string(leaf) + R"("})"
                                     : "";
    if (leaf % 2 == 1)
        return R"({"name": ")" + name + R"(", "template": "Bench/Leaf", "components": {)" + text + link + "}}";
    return R"({"name": ")" + name + R"(", "position": {"x": )" + std::to_string(leaf * 10) +
           R"(, "y": 4}, "components": {)" + text + R"(, "Tint": {"color": "coral/0.5", "radius": 12})" + link + "}}";
}

std::string BenchTemplate() {
    std::string root =
        R"({"name": "Root", "components": {"Collector": {}, "Tint": {"color": "#FFF6E5"}}, "children": [)";
    for (int g = 0; g < kGroups; ++g) {
        if (g) root += ",";
        root +=
            R"({"name": "Group)" + std::to_string(g) +
            R"(", "components": {"Tint": {"color": "cream", "offset": {"x": 1, "y": 2}}, "Caption": {"text": "G"}}, "children": [)";
        // The parentheses matter: without them + would bind first and every leaf after the first
        // would shrink to a lone comma.
        for (int l = 0; l < kLeaves; ++l) root += (l ? "," : "") + LeafNode(g, l);
        root += "]}";
    }
    return root + "]}";
}

void BM_Instantiate200Nodes(benchmark::State& state) {
    // The process id in the name keeps two runs at the same time out of each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("template-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Bench");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before the library reads it.
    std::ofstream(dir / "Bench/Leaf.json")
        << R"({"name": "Leaf", "components": {"Tint": {"color": "sky", "radius": 28}, "Caption": {}}})";
    std::ofstream(dir / "Bench/Tree.json") << BenchTemplate();

    platform::Platform device;
    device.AssetsRoot = dir.string();
    {
        engine::Application app(device);
        app.Classes().Add<Caption>();
        app.Classes().Add<Tint>();
        app.Classes().Add<Link>();
        app.Classes().Add<Collector>();
        engine::Palette::Set("coral", engine::Color::FromHex(0xFF8A70));
        engine::Palette::Set("cream", engine::Color::FromHex(0xFFF6E5));
        engine::Palette::Set("sky", engine::Color::FromHex(0x6EC1F2));
        engine::TemplateLibrary& library = engine::InstallTemplates(app);
        engine::Scene scene("Bench", 0);
        library.Instantiate("Bench/Tree", scene)->Destroy();  // parses the files once
        scene.CollectDestroyed();

        for (auto _ : state) {
            engine::GameObject* root = library.Instantiate("Bench/Tree", scene);
            benchmark::DoNotOptimize(root);
            state.PauseTiming();
            // Leaves 0, 3, 6, 9, 12, 15 and 18 carry a Link: 7 in each of 10 groups makes 70.
            // Changing kGroups, kLeaves or the rule in LeafNode changes this number.
            if (root->GetComponent<Collector>()->Links.size() != 70) state.SkipWithError("gathered list is wrong");
            root->Destroy();
            // Clears the destroyed tree before the next round, so trees do not pile up in the
            // scene and slow later rounds.
            scene.CollectDestroyed();
            state.ResumeTiming();
        }
        state.counters["nodes"] = 1 + kGroups + kGroups * kLeaves;
    }
    // Runs after the inner block has ended, when the scene and the application that use the
    // directory are gone.
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Instantiate200Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
