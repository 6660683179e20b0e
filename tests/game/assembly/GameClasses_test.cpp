/*
 * Loads one template that names the game's components together and checks that each is created
 * with no error logged. The classes are registered first, then the template library is installed,
 * and only then is the template instantiated, since it finds its components by class name.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "game/assembly/GameClasses.h"
#include "game/framework/pools/CommonLocalPool.h"
#include "game/framework/pools/ScenePoolObject.h"
#include "game/framework/utils/LocalPositionOffsetHandler.h"
#include "game/presentation/localization/LocalizedText.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"

using namespace Tessarn;

TEST(GameClasses, ATemplateNamingTheGameComponentsLoadsWhole) {
    support::AssetFolder assets;
    assets.Write("Languages/LocalizationSettings.json", R"({"sheetTitles": []})");
    assets.Write("Props/Everything.json", R"({"name": "Everything", "components": {
        "SimpleScenePoolObject": {}, "CommonLocalPool": {}, "LocalPositionOffsetHandler": {},
        "LocalPositionOffsetSetter": {}, "Label": {"text": "unset"}, "LocalizedText": {"key": ""}}})");
    platform::simulated::Options options;
    options.WithGraphics = false;
    options.AssetsRoot = assets.Root();
    auto sim = platform::simulated::MakeSimulatedPlatform(options);
    engine::Application app(sim.Device);
    // Label belongs to the engine and is added separately, because the template puts it beside
    // LocalizedText.
    app.Classes().Add<engine::Label>();
    RegisterGameClasses(app.Classes());
    engine::TemplateLibrary& library = engine::InstallTemplates(app);

    engine::Scene scene("Test", 0);
    // Opened just before Instantiate, so errors from the set-up above do not count.
    support::ErrorLog log;
    engine::GameObject* object = library.Instantiate("Props/Everything", scene);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(log.Lines.empty());
    EXPECT_NE(object->GetComponent<SimpleScenePoolObject>(), nullptr);
    EXPECT_NE(object->GetComponent<CommonLocalPool>(), nullptr);
    EXPECT_NE(object->GetComponent<LocalPositionOffsetHandler>(), nullptr);
    EXPECT_NE(object->GetComponent<LocalPositionOffsetSetter>(), nullptr);
    EXPECT_NE(object->GetComponent<LocalizedText>(), nullptr);
    // The object is destroyed and collected while the scene, the library and the application are
    // all still alive.
    object->Destroy();
    scene.CollectDestroyed();
}
