/*
 * Checks when and where signs appear over buildings: a volunteer sign over an open service
 * building where nobody works, and a buy sign over the first closed building of a kind. The
 * fixture writes small JSON templates, starts an application on them and loads a scene, into which
 * AddView puts buildings while AddRecord fills the economy list. Tests change a building's view
 * origin and then call a Refresh method themselves, since the service is driven directly. SignFor,
 * SignCount and the roots of the scene show the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/SceneRenderer.h"
#include "engine/ui/RegisterUiClasses.h"
#include "game/assembly/GameClasses.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/views/BuildingHitboxes.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/buildings/views/ServiceBuildingSignsService.h"
#include "platform/Platform.h"
#include "support/AssetFolder.h"

namespace {

using namespace Tessarn;

/// Building views with their view-models in a scene, the sign templates of the settings, and the
/// service driven directly.
class BuildingSigns : public ::testing::Test {
protected:
    // The order matters. The files and AssetsRoot come before the application that is built on
    // them, and the component classes are registered before a template naming them is
    // instantiated. The palette gives the colour name "white" its value. The scene's setup
    // function is empty, so the roots found later are those the tests and the service create. The
    // service is made last, when the rest is ready.
    BuildingSigns() {
        assets.Write("Palette.json", R"({"white": "#FFFFFF"})");
        assets.Write("SettingsLinker.json", R"({"Templates": {"Visual": {"NoVolunteerSign": "Signs/Volunteer",
            "UnconstructedBuildingSign": "Signs/Buy"}}})");
        // Canteen is listed twice on purpose, red before green, so that a test can tell whether
        // the first or the last entry of a kind wins.
        assets.Write("Signs/Volunteer.json", R"({"name": "Volunteer", "components": {"BuildingSign": {"_hitbox": "Hit"}},
            "children": [{"name": "Hit", "components": {"NoVolunteerSignHitbox": {"VolunteerIcon": "Hit/Glyph",
                "_colorByBuildingType": [{"buildingType": "Canteen", "color": "#FF0000"}, {"buildingType": "Canteen", "color": "#00FF00"}]}},
              "children": [{"name": "Glyph", "components": {"MeshRenderer": {"shape": "Sphere", "color": "white"}}}]}]})");
        // The null for UnconstructedBuilding is an entry without an anchor, which is not the same
        // as a missing entry: it switches that sign off instead of falling back to Default.
        assets.Write("Rooms/Canteen.json", R"({"name": "Canteen", "components": {"BuildingView": {"BuildingId": "Canteen",
            "SignPositions": {"Default": "Signs/Centre", "NeedEmployee": "Signs/Door", "UnconstructedBuilding": null}}},
            "children": [{"name": "Signs", "children": [{"name": "Centre", "position": {"x": 0, "y": 1, "z": 0}},
                                                        {"name": "Door", "position": {"x": 0, "y": 0, "z": -2}}]}]})");
        assets.Write("Signs/Buy.json", R"({"name": "Buy", "components": {"BuildingSign": {"_hitbox": "Hit"}},
            "children": [{"name": "Hit", "components": {"BuildingUnconstructedBuildingHitbox": {}}}]})");
        device.AssetsRoot = assets.Root();
        app = std::make_unique<engine::Application>(device);
        RegisterGameClasses(app->Classes());
        engine::SceneRenderer::RegisterClasses(*app);
        templates = &engine::InstallTemplates(*app);
        engine::LoadPalette(app->Get<engine::Resources>());
        app->Scenes().Register("Core", 0, [](engine::Scene&) {});
        scene = app->Scenes().Load("Core");
        service = std::make_unique<ServiceBuildingSignsService>();
    }

    // Origin decides whether a building can want a volunteer: the tests pass
    // ServiceBuildingViewOrigin for that, while the default type gets no such sign even when open.
    // The view is also added to views, which the buy sign test hands to the service as its list of
    // buildings.
    template <class Origin = BuildingViewOrigin>
    BuildingView* AddView(const std::string& id, BuildingState state, glm::vec3 at = {}) {
        engine::GameObject& object = scene->CreateObject(id);
        object.GetTransform().SetPosition(at);
        auto& view = object.AddComponent<BuildingView>();
        view.BuildingId = id;
        auto origin = engine::MakeShared<Origin>();
        origin->BuildingId = id;
        origin->State.SetValue(state);
        view.SetOrigin(origin);
        views.push_back(&view);
        return &view;
    }
    // The name has to equal a view's BuildingId for the two to meet. Records sharing an economyId
    // form one kind, their order here is the order of the queue, and a start level of 0 puts a
    // building into it.
    void AddRecord(const std::string& name, const std::string& economyId, int startLevel) {
        BuildingEconomy record;
        record.Name = name;
        record.EconomyId = economyId;
        record.StartLevel = startLevel;
        economy.BuildingEconomies.push_back(record);
    }
    bool HasBuySign(const BuildingView* view) const {
        return service->SignFor(view->BuildingId, BuildingSignType::UnconstructedBuilding) != nullptr;
    }
    // Counts the sign objects in the scene by template name, independently of the service's own
    // SignCount. An old sign that the service forgot without destroying would show up here and
    // nowhere else.
    std::size_t LiveSigns() const {
        std::size_t count = 0;
        for (engine::GameObject* root : scene->Roots())
            if (!root->IsDestroyed() && (root->Name() == "Volunteer" || root->Name() == "Buy")) ++count;
        return count;
    }

    // C++ destroys members in reverse order, so the service goes before the application and the
    // scene it works on, and the asset folder goes last. The plain pointers own nothing and are
    // valid only as long as the application's scene is.
    support::AssetFolder assets;
    platform::Platform device;
    std::unique_ptr<engine::Application> app;
    engine::Scene* scene = nullptr;
    engine::TemplateLibrary* templates = nullptr;
    std::vector<BuildingView*> views;
    LocationEconomy economy;
    std::unique_ptr<ServiceBuildingSignsService> service;
};

TEST_F(BuildingSigns, TheVolunteerSignShowsOverAnOpenServiceBuildingUntilSomeoneWorksThere) {
    BuildingView* canteen = AddView<ServiceBuildingViewOrigin>("Canteen", BuildingState::Open, {4, 0, 2});
    auto& origin = static_cast<ServiceBuildingViewOrigin&>(*canteen->Origin());
    service->RefreshBuildingSigns(canteen);
    engine::GameObject* sign = service->SignFor("Canteen", BuildingSignType::NeedEmployee);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->GetTransform().Position(), glm::vec3(4, 0, 2)) << "no anchors: the building's own place";
    EXPECT_EQ(sign->Find("Hit")->GetComponent<NoVolunteerSignHitbox>()->View.TryGet(), canteen);

    origin.HaveWorkingVolunteer.SetValue(true);
    service->RefreshBuildingSigns(canteen);
    EXPECT_EQ(service->SignCount(), 0u);

    // Nobody works there again, so the state is the one reason left for the sign to be missing in
    // the loop.
    origin.HaveWorkingVolunteer.SetValue(false);
    for (BuildingState state : {BuildingState::Closed, BuildingState::Constructing}) {
        origin.State.SetValue(state);
        service->RefreshBuildingSigns(canteen);
        EXPECT_EQ(service->SignCount(), 0u) << engine::EnumName(state);
    }

    // Toggled on twice: the first sign goes, one stays under the key.
    origin.State.SetValue(BuildingState::Open);
    service->RefreshBuildingSigns(canteen);
    service->RefreshBuildingSigns(canteen);
    // Gives the scene a frame to finish with the replaced sign before its roots are counted.
    app->RunFrame(0.016, false);
    EXPECT_EQ(service->SignCount(), 1u);
    EXPECT_EQ(LiveSigns(), 1u);

    // An open building of another kind neither gains nor loses a sign.
    BuildingView* vault = AddView("Vault", BuildingState::Open);
    service->RefreshBuildingSigns(vault);
    EXPECT_EQ(service->SignFor("Vault", BuildingSignType::NeedEmployee), nullptr);
}

TEST_F(BuildingSigns, OnlyTheFirstClosedBuildingOfAKindInEconomyOrderShowsTheBuySign) {
    BuildingView* first = AddView("Bedroom1", BuildingState::Closed);
    BuildingView* second = AddView("Bedroom2", BuildingState::Closed);
    BuildingView* third = AddView("Bedroom3", BuildingState::Closed);
    BuildingView* vault = AddView("Vault", BuildingState::Closed);
    for (const char* name : {"Bedroom1", "Bedroom2", "Bedroom3"}) AddRecord(name, "L1_Bedroom", 0);
    AddRecord("Vault", "L1_Vault", 1);
    // A record of the same kind without a view: the refresh has to get past it without a building
    // to put a sign on.
    AddRecord("NoView", "L1_Bedroom", 0);

    service->RefreshAllUnconstructedBuildingSigns(views, &economy);
    EXPECT_TRUE(HasBuySign(first));
    EXPECT_FALSE(HasBuySign(second));
    EXPECT_FALSE(HasBuySign(third));
    EXPECT_TRUE(HasBuySign(vault)) << "a building that starts built is not queued";

    // Under construction, the first leaves the queue; bought, it stays out of it.
    first->Origin()->IsUnderConstruction.SetValue(true);
    service->RefreshAllUnconstructedBuildingSigns(views, &economy);
    EXPECT_FALSE(HasBuySign(first));
    EXPECT_TRUE(HasBuySign(second));
    first->Origin()->IsUnderConstruction.SetValue(false);
    first->Origin()->State.SetValue(BuildingState::Open);
    service->RefreshAllUnconstructedBuildingSigns(views, &economy);
    EXPECT_FALSE(HasBuySign(first));
    EXPECT_TRUE(HasBuySign(second));
    EXPECT_FALSE(HasBuySign(third));
    // The sign is not a child of the building; the hitbox leads back to it through its View
    // instead.
    EXPECT_EQ(second->Owner().Find("Hit"), nullptr);
    EXPECT_EQ(service->SignFor("Bedroom2", BuildingSignType::UnconstructedBuilding)
                  ->Find("Hit")->GetComponent<BuildingUnconstructedBuildingHitbox>()->View.TryGet(), second);
}

TEST_F(BuildingSigns, SignsStayHiddenWhileAnyBlockerRemainsAndAnchorsFallBackInOrder) {
    BuildingView* canteen = AddView<ServiceBuildingViewOrigin>("Canteen", BuildingState::Open);
    service->RefreshBuildingSigns(canteen);
    // Blockers are told apart by address, not by value: both are 0, yet they are two objects and
    // need two unblock calls. The canteen has its sign before the block and the toilet gets one
    // during it, so both cases are covered.
    const int tutorial = 0, other = 0;
    service->BlockSignsDisplay(&tutorial);
    service->BlockSignsDisplay(&other);
    BuildingView* toilet = AddView<ServiceBuildingViewOrigin>("Toilet", BuildingState::Open);
    service->RefreshBuildingSigns(toilet);
    EXPECT_FALSE(service->SignFor("Toilet", BuildingSignType::NeedEmployee)->ActiveSelf()) << "placed while blocked";
    service->UnblockSignsDisplay(&tutorial);
    EXPECT_FALSE(service->SignFor("Canteen", BuildingSignType::NeedEmployee)->ActiveSelf());
    service->UnblockSignsDisplay(&other);
    EXPECT_TRUE(service->SignFor("Canteen", BuildingSignType::NeedEmployee)->ActiveSelf());
    EXPECT_TRUE(service->SignFor("Toilet", BuildingSignType::NeedEmployee)->ActiveSelf());

    engine::GameObject& building = canteen->Owner();
    engine::GameObject& own = scene->CreateObject("Own");
    engine::GameObject& fallback = scene->CreateObject("Fallback");
    using Type = BuildingSignType;
    // The four maps walk the fallback in order. An entry for the sign's own type wins, even when
    // it is null, and null then means no sign. Without such an entry Default is used, and when
    // that is missing or null the building itself is the anchor.
    const BuildingSignsDictionary onlyDefault{{Type::Default, engine::Ref<engine::GameObject>(&fallback)}};
    const BuildingSignsDictionary both{{Type::Default, &fallback}, {Type::NeedEmployee, &own}};
    const BuildingSignsDictionary suppressed{{Type::Default, &fallback}, {Type::NeedEmployee, nullptr}};
    const BuildingSignsDictionary emptyDefault{{Type::Default, nullptr}};
    EXPECT_EQ(ServiceBuildingSignsService::SignAnchor(nullptr, Type::NeedEmployee, building), &building);
    EXPECT_EQ(ServiceBuildingSignsService::SignAnchor(&onlyDefault, Type::NeedEmployee, building), &fallback);
    EXPECT_EQ(ServiceBuildingSignsService::SignAnchor(&both, Type::NeedEmployee, building), &own);
    EXPECT_EQ(ServiceBuildingSignsService::SignAnchor(&suppressed, Type::NeedEmployee, building), nullptr);
    EXPECT_EQ(ServiceBuildingSignsService::SignAnchor(&emptyDefault, Type::NeedEmployee, building), &building);
    EXPECT_EQ(ServiceBuildingSignsService::SignKey("L1_Canteen", Type::NeedEmployee), "L1_Canteen_NeedEmployee");
}

TEST_F(BuildingSigns, SignsSitOnTheAnchorsOfTheBuildingTemplateAndTheGlyphTakesTheColourOfTheKind) {
    engine::GameObject* object = templates->Instantiate("Rooms/Canteen", *scene);
    ASSERT_NE(object, nullptr);
    // The door lies at (0, 0, -2) inside the template, so with the building moved to x = 10 the
    // sign belongs at (10, 0, -2).
    object->GetTransform().SetPosition({10, 0, 0});
    auto* canteen = object->GetComponent<BuildingView>();
    // Three entries, the null one included: if reading the template dropped it, the buy sign would
    // fall back to the default anchor.
    ASSERT_EQ(canteen->SignPositions.size(), 3u);
    ASSERT_NE(canteen->SignPositions.at(BuildingSignType::NeedEmployee).TryGet(), nullptr);
    auto origin = engine::MakeShared<ServiceBuildingViewOrigin>();
    origin->BuildingId = "Canteen";
    origin->SetBuildingType(BuildingType::Canteen);
    origin->State.SetValue(BuildingState::Open);
    canteen->SetOrigin(origin);

    service->RefreshBuildingSigns(canteen);
    engine::GameObject* sign = service->SignFor("Canteen", BuildingSignType::NeedEmployee);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->GetTransform().Position(), glm::vec3(10, 0, -2)) << "over the door";
    EXPECT_EQ(sign->Find("Hit/Glyph")->GetComponent<engine::MeshRenderer>()->GetColor(), engine::Color::FromHex(0xFF0000))
        << "the first entry of the kind";

    // The buy sign is switched off by its empty entry, not moved to the default anchor.
    origin->State.SetValue(BuildingState::Closed);
    AddRecord("Canteen", "L1_Canteen", 0);
    // This building came from a template and not from AddView, so views does not hold it and the
    // list is given by hand. It is closed and first of its kind, which leaves the null anchor as
    // the reason for no sign.
    service->RefreshAllUnconstructedBuildingSigns({canteen}, &economy);
    EXPECT_FALSE(HasBuySign(canteen));

    // A kind without an entry keeps the glyph's own colour.
    BuildingView* toilet = AddView<ServiceBuildingViewOrigin>("Toilet", BuildingState::Open);
    // The colour list names only Canteen, so the toilet's glyph stays at the palette's white, the
    // colour its template gives it.
    toilet->Origin()->SetBuildingType(BuildingType::Toilet);
    service->RefreshBuildingSigns(toilet);
    EXPECT_EQ(service->SignFor("Toilet", BuildingSignType::NeedEmployee)->Find("Hit/Glyph")->GetComponent<engine::MeshRenderer>()->GetColor(),
              engine::Color::FromHex(0xFFFFFF));
}

}  // namespace
