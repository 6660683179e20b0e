/*
 * Checks the interface's asset files: the kit's templates against the registered component classes
 * and the files on disk, and the icons by drawing them. The checker walks a template's tree and
 * collects problems along with their place in it, and the test then reports them as failures.
 * Icons are rasterised through the picture cache and their pixels are counted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Reflect.h"
#include "engine/ui/PictureCache.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/ui/UiDrawList.h"
#include "UiFixture.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = fs::path(SHELTER_SOURCE_DIR) / "assets";

/// Checks what a template names against the registered classes and the asset files, so that a
/// misspelt key in the kit is caught here and not as a log line at run time.
class KitChecker {
public:
    explicit KitChecker(const engine::ClassRegistry& classes) : _classes(classes) {}
    // Collected instead of failing on the spot, so that one run can report many misspelt keys.
    std::vector<std::string> Problems;

    // Calls itself for the children and extends where on the way, giving places such as
    // X.json/children/0/components. A template named by a node is only checked to exist, not
    // opened.
    void Node(const nlohmann::json& node, const std::string& where) {
        static const std::set<std::string> keys = {"name", "active", "position", "rotation", "scale",
                                                   "components", "children", "template", "overrides"};
        for (const auto& [key, value] : node.items())
            if (!keys.count(key)) Problems.push_back(where + ": unknown key " + key);
        if (node.contains("template") && !fs::exists(kAssets / (node["template"].get<std::string>() + ".json")))
            Problems.push_back(where + ": missing template " + node["template"].get<std::string>());
        if (node.contains("components")) Components(node["components"], where + "/components");
        // Overrides map a path inside the template to components. The components are checked like
        // a node's own, but the path only goes into the message and is not looked up.
        if (node.contains("overrides"))
            for (const auto& [path, components] : node["overrides"].items()) Components(components, where + "/overrides/" + path);
        if (node.contains("children"))
            for (std::size_t i = 0; i < node["children"].size(); ++i)
                Node(node["children"][i], where + "/children/" + std::to_string(i));
    }

private:
    void Components(const nlohmann::json& components, const std::string& where) {
        for (const auto& [name, fields] : components.items()) {
            const engine::ClassInfo* info = _classes.Find(name);
            if (!info) {
                Problems.push_back(where + ": unknown component " + name);
                // Without the class there are no fields to compare with, so those of an unknown
                // component are skipped.
                continue;
            }
            for (const auto& [key, value] : fields.items()) {
                if (!info->FindField(key)) Problems.push_back(where + "/" + name + ": unknown field " + key);
                if (name == "Icon" && key == "svg" && !fs::exists(kAssets / (value.get<std::string>() + ".svg")))
                    Problems.push_back(where + ": missing icon " + value.get<std::string>());
            }
        }
    }
    // Held by reference, so the registry has to outlive the checker.
    const engine::ClassRegistry& _classes;
};

}  // namespace

TEST(Kit, TemplatesNameOnlyKnownComponentsFieldsTemplatesAndIcons) {
    engine::ClassRegistry classes;
    engine::RegisterUiClasses(classes);
    KitChecker checker(classes);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(kAssets / "UI/Kit")) {
        std::ifstream in(entry.path());
        // With exceptions turned off, malformed JSON yields a discarded value, and the assertion
        // can name the file.
        auto json = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << entry.path();
        checker.Node(json, entry.path().filename().string());
        ++files;
    }
    // Keeps the test from passing on an empty or nearly empty folder.
    EXPECT_GE(files, 12);
    for (const auto& p : checker.Problems) ADD_FAILURE() << p;
}

class KitIcons : public UiFixture {};

TEST_F(KitIcons, EveryIconRasterisesCleanlyAtTheSizeAsked) {
    engine::PictureCache pictures(kAssets.string());
    int icons = 0;
    // The kit's own icons and, in their folders, those of buildings, upgrades, stats and actions.
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / "Icons")) {
        if (entry.path().extension() != ".svg") continue;
        // Made relative to the assets folder, which the cache was given as its root, and written
        // with forward slashes on any platform.
        std::string path = fs::relative(entry.path(), kAssets).generic_string();
        for (int size : {48, 120}) {
            auto picture = pictures.Load(path, size, size);
            ASSERT_TRUE(picture) << path;
            EXPECT_EQ(picture->Width, size) << path;
            // Something is drawn, and the outline keeps clear of the edges of the 48 grid.
            int opaque = 0, edge = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    // The fourth byte of a pixel is its alpha. At size 48 the pixel (1, 1) has it
                    // at (48 + 1) * 4 + 3 = 199.
                    int a = picture->Rgba[(static_cast<std::size_t>(y) * size + x) * 4 + 3];
                    opaque += a > 128;
                    if (x == 0 || y == 0 || x == size - 1 || y == size - 1) edge += a > 128;
                }
            // At size 48 more than 288 of the 2304 pixels have to be over half opaque, so a blank
            // or almost empty picture fails.
            EXPECT_GT(opaque, size * size / 8) << path;
            EXPECT_EQ(edge, 0) << path << " touches the edge at " << size;
        }
        ++icons;
    }
    EXPECT_GE(icons, 100);
    // An error logged while loading fails the test even if a picture came back.
    EXPECT_TRUE(errors.empty());
}
