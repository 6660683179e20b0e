/*
 * Game times are fed to the day and night lighting, and the tests check the resulting factor, the
 * night values written and the objects shown. The factor is first tested as a pure function of
 * time, day start and night start. The fixture then ticks a service that records its writes, with
 * its intensity range read from a settings file that must exist before Init. The last two tests
 * cover a location with its own hours and a view that follows the shared clock.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/presentation/lighting/DayNightVisualService.h"
#include "game/presentation/lighting/GameDayTimeDependentView.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationView.h"
#include "platform/Platform.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"

namespace {

using Tessarn::DayNightVisualService;
using Tessarn::GameDayTime;
using Tessarn::TimeSpan;

TimeSpan At(int day, int hour, int minute, int second = 0) {
    // The 24LL makes the whole product 64-bit before it is scaled to ticks. At(0, 7, 14, 24) is
    // 26064 seconds, and each day adds 86400.
    return TimeSpan{(((day * 24LL + hour) * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond};
}

/// The service with the night values it writes recorded.
class RecordingDayNight : public DayNightVisualService {
public:
    std::vector<float> Written;

protected:
    // The value is recorded instead of applied, so Written shows each write in order.
    void ApplyNight(float value) override { Written.push_back(value); }
};

class DayNightTest : public ::testing::Test {
protected:
    DayNightTest() {
        assets.Write("SettingsLinker.json", R"({"VisualSettings": {"NightIntensityRange": {"x": 0.1, "y": 0.9}}})");
        service.Init();
    }
    support::AssetFolder assets;
    // WithAssets reads the assets member, so assets has to be declared above this one; the
    // application in turn takes the device and comes after it.
    platform::Platform device = WithAssets();
    engine::Application app{device};
    RecordingDayNight service;

private:
    platform::Platform WithAssets() const {
        platform::Platform p;
        p.AssetsRoot = assets.Root();
        return p;
    }
};

TEST(DayNightFactor, FadesInAndOutOverAFiftiethOfADayAtDawnAndDusk) {
    const GameDayTime day{7, 0}, night{22, 0};
    struct Case {
        TimeSpan Time;
        float Factor;
    };
    // A fiftieth of a day is 28 minutes 48 seconds, so 7:14:24 is halfway through dawn. Dusk
    // starts at 22:00 with the factor still at 1, and the case on day 3 shows that only the time
    // of day counts.
    for (const Case& c : {Case{At(0, 3, 0), 0.0f}, Case{At(0, 7, 0), 0.0f}, Case{At(0, 7, 14, 24), 0.5f},
                          Case{At(0, 7, 28, 48), 1.0f}, Case{At(0, 12, 0), 1.0f}, Case{At(0, 22, 0), 1.0f},
                          Case{At(3, 22, 14, 24), 0.5f}, Case{At(0, 22, 28, 48), 0.0f}, Case{At(0, 23, 59), 0.0f}}) {
        SCOPED_TRACE(c.Time.Ticks);
        EXPECT_NEAR(DayNightVisualService::DayFactor(c.Time, day, night), c.Factor, 1e-4f);
    }
}

TEST_F(DayNightTest, TheNightValueIsWrittenOnlyWhenTheFactorChangesAndLeftAtDayOnQuit) {
    support::ErrorLog log;
    service.OnGameTimeTick(At(0, 12, 0), 0.1f);
    service.OnGameTimeTick(At(0, 13, 0), 0.1f);
    // Noon on the next day gives factor 1 again, so neither this tick nor the one before it writes
    // anything.
    service.OnGameTimeTick(At(1, 12, 0), 0.1f);
    // The factor is 0.5 here, and halfway between 0.1 and 0.9 is 0.5. The clock going back from
    // noon does not matter.
    service.OnGameTimeTick(At(1, 7, 14, 24), 0.1f);
    service.OnGameTimeTick(At(1, 23, 0), 0.1f);
    service.OnGameTimeTick(At(1, 23, 30), 0.1f);
    service.OnApplicationQuit();
    ASSERT_EQ(service.Written.size(), 4u);
    EXPECT_NEAR(service.Written[0], 0.1f, 1e-5f);  // full day: the range's x
    EXPECT_NEAR(service.Written[1], 0.5f, 1e-5f);  // halfway through dawn
    EXPECT_NEAR(service.Written[2], 0.9f, 1e-5f);  // full night: the range's y
    EXPECT_NEAR(service.Written[3], 0.1f, 1e-5f);  // the day state on quit
    EXPECT_TRUE(log.Lines.empty());
}

TEST_F(DayNightTest, ALocationWithItsOwnTimesOverridesTheDefaultsWhileLoaded) {
    app.Scenes().Register("Location", 1, [](engine::Scene&) {});
    engine::Scene* scene = app.Scenes().Load("Location");
    auto& view = scene->CreateObject("Location2").AddComponent<Tessarn::LocationView>();
    view.IsDayNightOverride = true;
    view.CustomDay = {9, 0};
    view.CustomNight = {18, 0};
    Tessarn::EventLocationLoaded loaded;
    loaded.View = engine::Ref<Tessarn::LocationView>(&view);
    Tessarn::EventBuses::Current().Service.Publish(loaded);

    // Eight o'clock lies before the location's own day start at 9:00, so it is night. The last
    // check uses the same hour without the override and finds full day.
    service.OnGameTimeTick(At(0, 8, 0), 0.1f);
    EXPECT_FLOAT_EQ(service.PreviousIntensity(), 0.0f);
    service.OnGameTimeTick(At(0, 19, 0), 0.1f);
    EXPECT_FLOAT_EQ(service.PreviousIntensity(), 0.0f);
    service.OnGameTimeTick(At(0, 12, 0), 0.1f);
    EXPECT_FLOAT_EQ(service.PreviousIntensity(), 1.0f);
    // No new event is published: the service reads the flag from the loaded view again on the next
    // tick.
    view.IsDayNightOverride = false;
    service.OnGameTimeTick(At(0, 8, 0), 0.1f);
    EXPECT_FLOAT_EQ(service.PreviousIntensity(), 1.0f);
}

TEST_F(DayNightTest, ANightLampIsOnlyShownInItsIntervalEvenOverMidnight) {
    app.Scenes().Register("Location", 1, [](engine::Scene&) {});
    engine::Scene* scene = app.Scenes().Load("Location");
    auto& lamp = scene->CreateObject("Lamp");
    auto& glow = scene->CreateObject("Glow");
    auto& moths = scene->CreateObject("Moths");
    auto& view = lamp.AddComponent<Tessarn::GameDayTimeDependentView>();
    view._targetObject = engine::Ref<engine::GameObject>(&glow);
    // The empty second reference has to be passed over without harm.
    view._targetObjects = {engine::Ref<engine::GameObject>(&moths), {}};
    // The start is later than the end, so the interval wraps: 23:00 and 5:00 are inside, 12:00 and
    // 6:30 outside.
    view._interval = {{20, 0}, {6, 0}};
    // Set up after it was enabled: a new time of day decides.
    struct Case {
        TimeSpan TimeOfDay;
        bool Shown;
    };
    for (const Case& c : {Case{At(0, 23, 0), true}, Case{At(0, 12, 0), false}, Case{At(0, 5, 0), true},
                          Case{At(0, 6, 30), false}}) {
        SCOPED_TRACE(c.TimeOfDay.Ticks);
        // Assigning the variable notifies the view at once, so no frame is run before the checks.
        Tessarn::Get::ViewVars().GameDayTime = c.TimeOfDay;
        EXPECT_EQ(glow.ActiveSelf(), c.Shown);
        EXPECT_EQ(moths.ActiveSelf(), c.Shown);
    }
    // Disabled, it no longer follows the clock.
    lamp.SetActive(false);
    // The lamp would light at 23:00 if it were still listening; the last case left the glow off.
    Tessarn::Get::ViewVars().GameDayTime = At(0, 23, 0);
    EXPECT_FALSE(glow.ActiveSelf());
}

}  // namespace
