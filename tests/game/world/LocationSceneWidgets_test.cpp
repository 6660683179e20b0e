/*
 * Checks two kinds of scene parts that follow shared view variables: counters of free places,
 * which show a number in a colour, and a view that switches objects by location type. Components
 * are added to objects in the active scene, then the variables are changed and the widgets or
 * objects inspected. Both parts listen only while their object is active, so switching objects off
 * and on is how the tests start and stop them.
 */
#include <gtest/gtest.h>

#include "../presentation/windows/WindowFixture.h"
#include "engine/ui/Label.h"
#include "game/presentation/hud/InfoLineWidget.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/world/locations/LocationClasses.h"
#include "game/world/locations/LocationFreePlacesDisplayer.h"
#include "game/world/locations/LocationTypeDependentView.h"

namespace windows_test {
namespace {

using Tessarn::LocationType;

// Scene parts of a location over the game's own widget templates and window manager.
class LocationSceneWidgets : public WindowFixture {
protected:
    // Registers the location classes with the application before any test adds a component of
    // theirs.
    LocationSceneWidgets() : WindowFixture(SHELTER_ASSETS_DIR) { Tessarn::RegisterLocationClasses(app->Classes()); }
    engine::GameObject& Object(const char* name, engine::GameObject* parent = nullptr) {
        return app->Scenes().Active()->CreateObject(name, parent);
    }
    // Expects the widget to have a child named Text that carries a label, as the lookups are not
    // checked.
    static std::string Text(const Tessarn::InfoLineWidget& widget) {
        return widget.Owner().Find("Text")->GetComponent<engine::Label>()->Text;
    }
    static engine::Color Colour(const Tessarn::InfoLineWidget& widget) {
        return widget.Owner().Find("Text")->GetComponent<engine::Label>()->Tint;
    }
};

// Uses a count of 0 for one counter and 3 for the other, so both colours are seen from the start:
// 0 already takes the negative colour, and 1 or more the positive.
TEST_F(LocationSceneWidgets, FreePlacesCountersFollowTheirCountInTheirColours) {
    auto& vars = Tessarn::Get::ViewVars();
    vars.FreeLivingPlaces.SetValue(0);
    vars.FreeParkingPlaces.SetValue(3);
    auto& living = Object("Living").AddComponent<Tessarn::LocationFreeLivingPlacesDisplayer>();
    auto& parking = Object("Parking").AddComponent<Tessarn::LocationFreeParkingPlacesDisplayer>();
    // The counters get their widgets by the end of the first frame, so one has to run before they
    // are inspected.
    Frames(1);
    ASSERT_TRUE(living.Widget() && parking.Widget());
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Text(*living.Widget()), "0");
    EXPECT_EQ(Colour(*living.Widget()), living.NegativeColor);
    // Without a world canvas the parking counter only shows; with one it stands there and follows.
    EXPECT_EQ(Text(*parking.Widget()), "");
    auto& canvas = Object("WorldCanvas");
    Manager().WorldCanvas = engine::Ref<engine::RectTransform>(&canvas.AddComponent<engine::RectTransform>());
    // Switching off and on makes the counter set itself up again, now that the manager has a world
    // canvas; this time it fills in the 3.
    parking.Owner().SetActive(false);
    parking.Owner().SetActive(true);
    ASSERT_TRUE(parking.Widget());
    EXPECT_EQ(Text(*parking.Widget()), "3");
    EXPECT_EQ(Colour(*parking.Widget()), parking.PositiveColor);
    EXPECT_EQ(parking.Widget()->Owner().Parent(), &canvas);

    // No frame runs after this change: the counter hears of it directly, and the step from 0 to 1
    // also turns the colour.
    vars.FreeLivingPlaces.SetValue(1);
    EXPECT_EQ(Text(*living.Widget()), "1");
    EXPECT_EQ(Colour(*living.Widget()), living.PositiveColor);

    // Switched off, a counter gives its widget back and stops following.
    living.Owner().SetActive(false);
    EXPECT_FALSE(living.Widget());
    // Changed once more with the widget given back; a counter still listening would have no widget
    // to write to.
    vars.FreeLivingPlaces.SetValue(5);
}

TEST_F(LocationSceneWidgets, TypeViewsShowOnlyTheObjectsOfTheCurrentType) {
    auto& vars = Tessarn::Get::ViewVars();
    vars.CurrentLocationType.SetValue(LocationType::Regular);
    auto& host = Object("Host");
    // Kept off while the entries are filled in, so the view finds them complete when it is
    // switched on.
    host.SetActive(false);
    auto& regular = Object("Regular");
    auto& other = Object("Other");
    auto& view = host.AddComponent<Tessarn::LocationTypeDependentView>();
    // The second reference is empty on purpose; the view has to pass over it and still handle the
    // real object.
    view.Entries.push_back({.LocationType = LocationType::Regular, .ObjectsToEnable = {engine::Ref<engine::GameObject>(&regular), {}}});
    view.Entries.push_back({.LocationType = static_cast<LocationType>(1), .ObjectsToEnable = {engine::Ref<engine::GameObject>(&other)}});
    host.SetActive(true);
    EXPECT_TRUE(regular.ActiveSelf());
    EXPECT_FALSE(other.ActiveSelf());
    vars.CurrentLocationType.SetValue(static_cast<LocationType>(1));
    EXPECT_FALSE(regular.ActiveSelf());
    EXPECT_TRUE(other.ActiveSelf());
    host.SetActive(false);
    vars.CurrentLocationType.SetValue(LocationType::Regular);
    // Switching the view off does not put its objects back either: they stay as the last type left
    // them.
    EXPECT_TRUE(other.ActiveSelf());  // no longer listening
}

}  // namespace
}  // namespace windows_test
