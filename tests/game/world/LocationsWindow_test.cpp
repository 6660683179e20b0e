/*
 * Drives the locations window and the new-location popup on the game's own templates and checks
 * what each shows and which requests its buttons publish. The fixture's constructor puts six
 * locations into the shared view variables and subscribes to the travel and purchase requests
 * before a test body opens a window. Requests are flattened into strings in one list, so a test
 * can compare text and order instead of event objects. A test then opens a popup through the
 * manager, lets frames pass until it has settled, and reaches the parts of a row by their path in
 * the template.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../presentation/windows/WindowFixture.h"
#include "engine/ui/Label.h"
#include "game/presentation/localization/LocalizedText.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progression/quests/Progress.h"
#include "game/progression/tutorial/TutorialClasses.h"
#include "game/progression/tutorial/TutorialElement.h"
#include "game/progression/tutorial/TutorialEvents.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationItems.h"
#include "game/world/locations/LocationWindowItemWidget.h"
#include "game/world/locations/LocationsWindow.h"
#include "game/world/locations/NewLocationWindow.h"

namespace windows_test {
namespace {

using Tessarn::EventBuses;
using Tessarn::LocationState;
using Tessarn::LocationWindowItemWidget;
using Tessarn::LocationsWindow;
using Tessarn::RegularLocationItemViewOrigin;
using OriginList = std::vector<engine::Shared<RegularLocationItemViewOrigin>>;

// The locations window from the game's templates, over a list of one location per state.
class LocationsMap : public WindowFixture {
protected:
    // Both sets of classes are registered before a window is built. The travel and unlock buttons
    // carry a TutorialElement, which a test below looks up by type.
    LocationsMap() : WindowFixture(SHELTER_ASSETS_DIR) {
        Tessarn::RegisterLocalizationClasses(app->Classes());
        Tessarn::RegisterTutorialClasses(app->Classes());
        auto list = engine::MakeShared<OriginList>();
        // The order fixes the row numbers used in the tests: rows[2] is Location3, open to visit,
        // and rows[4] is Location5, open for purchase. Inserting a state in the middle shifts both
        // the indexes and the table of expected parts.
        const std::pair<const char*, LocationState> states[] = {
            {"Location1", LocationState::CompletedAndLocked}, {"Location2", LocationState::Current},
            {"Location3", LocationState::AvailableToVisit}, {"Location4", LocationState::ComingSoon},
            {"Location5", LocationState::AvailableForPurchase}, {"Location6", LocationState::Locked}};
        for (const auto& [id, state] : states) {
            auto info = engine::MakeShared<Tessarn::LocationInfo>();
            info->Id = id;
            auto origin = engine::MakeShared<RegularLocationItemViewOrigin>(info);
            origin->LocationItemState.SetValue(state);
            // All six carry the same amount, yet only the current row is expected to show it.
            // Seven digits are enough for two thousands separators.
            origin->SoftCurrency.SetValue(1234567);
            list->push_back(origin);
        }
        Tessarn::Get::ViewVars().AllLocations.SetValue(list);
        // 3 of 4 gives the "75%" expected on the current row.
        auto progress = engine::MakeShared<Tessarn::Progress>();
        progress->CurrentValue = 3;
        progress->TargetValue = 4;
        Tessarn::Get::ViewVars().CurrentQuestsProgress.SetValue(progress);
        // Both handlers append to the same list, so a test also sees the order between travel and
        // unlock requests.
        EventBuses::Current().View.Subscribe<Tessarn::EventRequestLocationTravel>(
            engine::Delegate<void(const Tessarn::EventRequestLocationTravel&)>::Unowned(
                [this](const Tessarn::EventRequestLocationTravel& e) { requests.push_back("travel " + e.LocationId); }));
        EventBuses::Current().View.Subscribe<Tessarn::EventRequestLocationPurchase>(
            engine::Delegate<void(const Tessarn::EventRequestLocationPurchase&)>::Unowned(
                [this](const Tessarn::EventRequestLocationPurchase& e) { requests.push_back("unlock " + e.LocationId); }));
    }

    // Runs 30 frames after asking for the popup, so the caller gets a window whose rows are
    // already filled.
    LocationsWindow& Open() {
        Manager().ShowPopup(PopupType::LocationsWindow, PopupArgs(std::string("")));
        Frames(30);
        return *Manager().GetPopupByType<LocationsWindow>(PopupType::LocationsWindow);
    }
    // Reads the part's own switch, not that of its parents, and counts a part that isn't found as
    // not shown. A misspelt path is still noticed, because each column of the table below expects
    // true in at least one row.
    static bool Shown(LocationWindowItemWidget& row, const char* part) {
        auto* o = row.Owner().Find(part);
        return o && o->ActiveSelf();
    }
    // Needs a part that exists and carries a Label; unlike Shown, it has no answer for a missing
    // one.
    static std::string Text(LocationWindowItemWidget& row, const char* part) {
        return row.Owner().Find(part)->GetComponent<engine::Label>()->Text;
    }

    // Entries read "travel <id>" or "unlock <id>", oldest first.
    std::vector<std::string> requests;
};

TEST_F(LocationsMap, EachRowShowsWhatItsStateAllows) {
    LocationsWindow& window = Open();
    // The streamed message is evaluated only when the check fails, so front() isn't called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    const auto rows = window.Rows();
    // ASSERT rather than EXPECT, since the rows are indexed right after and a shorter list has to
    // end the test here.
    ASSERT_EQ(rows.size(), 6u);
    const char* parts[] = {"Unlock", "Travel", "ComingSoon", "YouAreHere", "BackgroundSelected", "Coins",
                           "BackgroundNormal", "Art/Lock", "Progress", "Condition"};
    // One line per row in list order; one column per part above.
    const std::vector<std::vector<bool>> expected = {
        {false, false, false, false, false, false, true, false, true, false},  // completed
        {false, false, false, true, true, true, false, false, true, false},    // current
        {false, true, false, false, false, false, true, false, false, false},  // open to visit
        {false, false, true, false, false, false, true, false, false, false},  // coming soon
        {true, false, false, false, false, false, true, false, false, false},  // available for purchase
        {false, false, false, false, false, false, true, true, false, true},   // locked
    };
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t p = 0; p < std::size(parts); ++p)
            EXPECT_EQ(Shown(*rows[r], parts[p]), expected[r][p]) << rows[r]->Origin()->LocationId << " " << parts[p];
    EXPECT_EQ(Text(*rows[1], "Progress/Label"), "75%");
    // The completed row has the same 3 of 4 to work with but shows a word instead of a percentage.
    EXPECT_EQ(Text(*rows[0], "Progress/Label"), "Complete");
    // 1234567 is split into groups of three by the no-break space U+00A0; an ordinary space here
    // would not compare equal.
    EXPECT_EQ(Text(*rows[1], "Coins/Value"), "<sprite=1> 1\u00A0234\u00A0567");
    EXPECT_EQ(Text(*rows[1], "Title"), "Seashell Bay Rescue");

    // A state change shows on the next frame.
    rows[5]->Origin()->LocationItemState.SetValue(LocationState::AvailableToVisit);
    // The state was changed through the origin the row already holds, and the same widget is read
    // again, so the row has to update in place.
    Frames(1);
    EXPECT_TRUE(Shown(*rows[5], "Travel"));
    EXPECT_FALSE(Shown(*rows[5], "Art/Lock"));
}

TEST_F(LocationsMap, ButtonsAskAndAnyLoadClosesTheWindow) {
    LocationsWindow& window = Open();
    const auto rows = window.Rows();
    ASSERT_EQ(rows.size(), 6u);
    // The click is invoked on the button itself, with no pointer input involved, and the request
    // must be in the list without a frame in between.
    rows[2]->Owner().Find("Travel")->GetComponent<engine::Button>()->OnClick.Invoke();
    rows[4]->Owner().Find("Unlock")->GetComponent<engine::Button>()->OnClick.Invoke();
    EXPECT_EQ(requests, (std::vector<std::string>{"travel Location3", "unlock Location5"}));

    // Location5 is for purchase and its row shows no travel button, yet the tutorial's call still
    // asks for travel there: it goes by id, not by what the row offers.
    window.Tutor_TravelToLocationId("Location5");
    Frames(1);
    EXPECT_EQ(requests.back(), "travel Location5");

    // The loaded location is deliberately not the one asked for last, Location5: the window closes
    // on a load whichever id it names.
    EventBuses::Current().Service.Publish(Tessarn::EventLocationLoaded{.Id = "Location3"});
    Frames(30);
    EXPECT_FALSE(window.IsShowed());
    EXPECT_TRUE(window.Rows().empty());
}

// A tutorial points at a row's unlock or travel button by the location's id, its tap does what the
// button does, and a row back in the pool is no longer pointed at.
TEST_F(LocationsMap, TutorialElementsNameTheirRowAndTapItsButton) {
    // Holds the elements registered at the moment, since an unregistration takes its entry out
    // again.
    std::vector<std::string> registered;
    // Subscribed before the window opens, because rows register their elements while it is being
    // shown and those events would otherwise be missed.
    EventBuses::Current().View.Subscribe<Tessarn::EventRegisterTutorialElement>(
        engine::Delegate<void(const Tessarn::EventRegisterTutorialElement&)>::Unowned(
            [&registered](const Tessarn::EventRegisterTutorialElement& e) {
                // CollectionArg carries the location's id, which tells the rows apart when they
                // share an element type, as in "AskClickMapTravel Location3".
                const std::string entry = engine::EnumName(e.TutorialElementType) + " " + e.TutorialElement->CollectionArg;
                if (e.IsRegistering)
                    registered.push_back(entry);
                else if (auto it = std::find(registered.begin(), registered.end(), entry); it != registered.end())
                    registered.erase(it);
            }));
    LocationsWindow& window = Open();
    const auto rows = window.Rows();
    ASSERT_EQ(rows.size(), 6u);
    for (const char* entry : {"AskClickMapTravel Location3", "AskClickMapUnlock Location5"})
        EXPECT_NE(std::find(registered.begin(), registered.end(), entry), registered.end()) << entry;

    auto element = [](LocationWindowItemWidget& row, const char* part) {
        return row.Owner().Find(part)->GetComponent<Tessarn::TutorialElement>();
    };
    // Activate has to publish the same requests as the button clicks in the test above, in the
    // same order.
    element(*rows[2], "Travel")->Activate();
    element(*rows[4], "Unlock")->Activate();
    EXPECT_EQ(requests, (std::vector<std::string>{"travel Location3", "unlock Location5"}));

    Manager().HidePopupByType(PopupType::LocationsWindow);
    // Time for the window to hide and give its rows back; a row that stayed registered would leave
    // its entry in the list and be named in the failure.
    Frames(30);
    EXPECT_TRUE(registered.empty()) << registered.front();
}

TEST_F(LocationsMap, TheAnnouncementNamesTheLocationAndTellsItsListener) {
    const auto& list = *Tessarn::Get::ViewVars().AllLocations.Value();
    // The popup takes the location's origin as its argument; list[1] is Location2, whose name
    // matches the title checked in the window's second row.
    Manager().ShowPopup(PopupType::NewLocationWindow, PopupArgs(list[1]));
    Frames(30);
    auto* window = Manager().GetPopupByType<Tessarn::NewLocationWindow>(PopupType::NewLocationWindow);
    ASSERT_TRUE(window);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(window->Owner().Find("Panel/Card/Name")->GetComponent<engine::Label>()->Text, "Seashell Bay Rescue");
    int clicks = 0;
    // The popup only passes the press on to its listeners, so the count shows that one press of
    // the card's button reaches them exactly once.
    window->UnlockClicked.Add(engine::Delegate<void()>::Unowned([&clicks] { ++clicks; }));
    window->Owner().Find("Panel/Card/Unlock")->GetComponent<engine::Button>()->OnClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace windows_test
