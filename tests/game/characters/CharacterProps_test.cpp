/*
 * Checks that a character's prop objects are switched on and off by flag sets and by animator
 * states, and that a carried prop turns with the stretch being walked. The fixture opens a scene
 * made from one pet view template, and the tests hang plain objects and components on it. Prop
 * switching is called directly and read back at once, while the turning needs frames to run
 * between a change and its check. Both tests end by expecting an empty error log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/pets/PetCharacterView.h"
#include "game/characters/views/CharacterProps.h"
#include "game/characters/views/CharacterViewClasses.h"
#include "game/characters/waypoints/MapWaypoint.h"
#include "game/presentation/audio/AudioClasses.h"
#include "platform/Platform.h"
#include "platform/SeededRandom.h"
#include "support/ErrorLog.h"
#include "support/TemplateScene.h"

namespace {

using namespace Tessarn;
using engine::GameObject;

class CharacterProps : public ::testing::Test {
protected:
    // The seeded random source goes into the device before the application is built on it, so
    // random choices repeat from run to run. The two waypoint classes are added one by one beside
    // the audio and view classes.
    CharacterProps() {
        device.Chance = std::make_unique<platform::SeededRandom>(3);
        app = support::TemplateScene(device, "Prefabs/Characters/Pets/PetCharacterView", [](engine::ClassRegistry& classes) {
            RegisterAudioClasses(classes);
            RegisterCharacterViewClasses(classes);
            classes.Add<MapWaypoint>();
            classes.Add<MapWaypointParam_CarriedPropAngle>();
        });
        scene = app->Scenes().Active();
    }
    GameObject& Object(const std::string& name, GameObject* parent = nullptr) {
        GameObject& object = scene->CreateObject(name);
        if (parent) object.SetParent(parent);
        return object;
    }
    // The frame count is cut to a whole number at 60 frames a second: Run(0.3) steps 18 frames,
    // and anything under a sixtieth of a second steps none.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) app->RunFrame(1.0 / 60, false);
    }

    // Members are destroyed from the last to the first, so the application goes while its device
    // and the log still exist.
    support::ErrorLog log;
    platform::Platform device;
    std::unique_ptr<engine::Application> app;
    engine::Scene* scene = nullptr;
};

TEST_F(CharacterProps, AFlagSetShowsExactlyItsPropsAndHidingTakesOnlyThoseOn) {
    GameObject& person = Object("Person");
    auto& props = person.AddComponent<PersonPropsActivator>();
    GameObject& spray = Object("Spray", &person);
    GameObject& feed = Object("Feed", &person);
    GameObject& scoop = Object("Scoop", &person);
    props._propsPairs = {{PersonPropType::Spray, &spray}, {PersonPropType::Feed, &feed},
                         {PersonPropType::Scoop, &scoop}, {PersonPropType::Pen, {}}};  // a missing prop is skipped
    auto on = [&] { return std::vector<bool>{spray.ActiveSelf(), feed.ActiveSelf(), scoop.ActiveSelf()}; };
    const auto set = [](std::int32_t bits) { return static_cast<PersonPropType>(bits); };
    struct Case {
        std::int32_t Shown;
        std::vector<bool> After;
    };
    // The cases run in this order on the same objects, so each also proves that the set before it
    // went off: 4096 after 2 | 8 must hide spray and feed as well as show scoop. The last case
    // leaves all three on for the hiding below.
    for (const Case& c : {Case{2 | 8, {true, true, false}}, Case{4096, {false, false, true}}, Case{0, {false, false, false}},
                          Case{2 | 8 | 4096, {true, true, true}}}) {
        SCOPED_TRACE(c.Shown);
        props.ShowProps(set(c.Shown));
        EXPECT_EQ(on(), c.After);
    }
    // Bit 8 takes the feed off; bit 32 matches none of the three objects, so spray and scoop stay
    // on.
    props.HideProps(set(8 | 32));
    EXPECT_EQ(on(), (std::vector<bool>{true, false, true}));

    // A state's props come on as it is entered and go off as it is left, unless the guest's kind
    // keeps them.
    auto& animator = person.AddComponent<engine::Animator>();
    PersonPropsAnimatorBehavior cleaning;
    cleaning._propsToEnable = PersonPropType::Feed;
    // The animator sits on the same object as the activator. Entering replaces the set shown:
    // spray and scoop were still on from above and must go off, leaving the feed alone.
    cleaning.OnStateEnter(animator, {});
    EXPECT_EQ(on(), (std::vector<bool>{false, true, false}));
    cleaning.OnStateExit(animator, {});
    EXPECT_EQ(on(), (std::vector<bool>{false, false, false}));

    GameObject& guest = Object("Guest");
    auto& guestProps = guest.AddComponent<GuestPropsActivator>();
    auto& guestAnimator = guest.AddComponent<engine::Animator>();
    GameObject& rod = Object("Rod", &guest);
    guestProps._propsPairs = {{GuestPropType::FishingRod, &rod}};
    GuestPropsAnimatorBehavior fishing;
    fishing._propsToEnable = GuestPropType::FishingRod;
    // The flag is read at the time of the exit, so the same behaviour can be left twice: first the
    // rod stays, then with the flag cleared it goes.
    fishing._keepPropsOnStateExit = true;
    fishing.OnStateEnter(guestAnimator, {});
    fishing.OnStateExit(guestAnimator, {});
    EXPECT_TRUE(rod.ActiveSelf());
    fishing._keepPropsOnStateExit = false;
    fishing.OnStateExit(guestAnimator, {});
    EXPECT_FALSE(rod.ActiveSelf());
    // The message after << is built only when the check fails, so front() is never asked of an
    // empty list.
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

// The carried prop turns to the graph's angle for the stretch walked and back to straight where
// there is none; a pooled view that serves another character follows that one's walk.
TEST_F(CharacterProps, ACarriedPropTurnsWithTheStretchWalkedAndFollowsTheViewsNextCharacter) {
    GameObject* cat = scene->Find("PetCharacterView");
    ASSERT_NE(cat, nullptr);
    auto* view = cat->GetComponent<PetCharacterView>();
    GameObject& holder = Object("Holder", cat);
    GameObject& tray = Object("Tray", &holder);
    GameObject& a = Object("A");
    GameObject& b = Object("B");
    auto& nodeA = a.AddComponent<MapWaypoint>();
    auto& nodeB = b.AddComponent<MapWaypoint>();
    auto& angles = a.AddComponent<MapWaypointParam_CarriedPropAngle>();
    // The one angle belongs to the one neighbour: walking from A towards B means a yaw of 90. B
    // has no such component, so a stretch starting there has no angle.
    angles.Neighbors = {&nodeB};
    angles.Angles = {{0, 90, 0}};
    auto& prop = holder.AddComponent<CarriedPropView>();
    prop.RotatedRoot = &tray;
    // The local angle is read, so a turn of the pet or the holder above the tray would not count.
    auto yaw = [&] { return tray.GetTransform().LocalEulerAngles().y; };

    PetCharacterViewOrigin first, second;
    view->SetOrigin(&first);
    first.CurrentStartMapWaypoint = engine::Ref<MapWaypoint>(&nodeA);
    first.CurrentEndMapWaypoint = engine::Ref<MapWaypoint>(&nodeB);
    Run(0.3);
    EXPECT_NEAR(yaw(), 90.0f, 0.5f);
    first.CurrentStartMapWaypoint = engine::Ref<MapWaypoint>(&nodeB);  // no angles there
    Run(0.3);
    EXPECT_NEAR(yaw(), 0.0f, 0.5f);

    // The tray stands at 0 here, so reaching 90 again can only come from the second origin's
    // stretch.
    view->SetOrigin(&second);
    second.CurrentStartMapWaypoint = engine::Ref<MapWaypoint>(&nodeA);
    second.CurrentEndMapWaypoint = engine::Ref<MapWaypoint>(&nodeB);
    Run(0.3);
    EXPECT_NEAR(yaw(), 90.0f, 0.5f);
    first.CurrentStartMapWaypoint = engine::Ref<MapWaypoint>(&nodeB);  // the former character no longer counts
    // Either of these writes would bring the tray back to 0 if the view still listened to the
    // first origin.
    first.CurrentStartMapWaypoint = engine::Ref<MapWaypoint>();
    Run(0.3);
    EXPECT_NEAR(yaw(), 90.0f, 0.5f);
    // The view lives in the fixture's scene and outlasts both origins, which are locals of this
    // test, so it is detached before they go.
    view->SetOrigin(nullptr);
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

}  // namespace
