/*
 * Checks how game services are made, ordered, started, ticked and looked up. Five probe services
 * write each call into a global trace and can throw on demand, so a test compares the exact
 * sequence of PreInit, Init, OnStart, Update and the application events. PreInit runs for all
 * services first; Init follows once a shared integer lock stands at zero, and a ticker object in
 * the scene then passes on frames. The last two tests start the real service list on a simulated
 * device, where the consent service holds that lock.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <typeindex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"
#include "game/analytics/consent/GDPRService.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/Service.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceTicker.h"
#include "platform/Platform.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"

namespace {

using Tessarn::EventVariable;
using Tessarn::Service;
using Tessarn::ServiceRegistration;

std::vector<std::string> gTrace;
bool gHoldStart = false;           // the first probe raises the lock in PreInit
// Points at the lock that was handed to the most recent PreInit, so it may be used only while that
// locator lives.
EventVariable<int>* gLock = nullptr;
std::string gFailIn;               // "<probe>.<operation>" throws

// Each Id gives a separate class from the same body, which matters because services are looked up
// by exact class.
template <int Id>
class Probe : public Service {
public:
    // Indexed by Id, so Id must stay within 0 to 4.
    static constexpr const char* kNames[] = {"A", "B", "C", "D", "E"};
    void Note(const char* what) {
        std::string entry = std::string(kNames[Id]) + "." + what;
        // Entered before the throw below, so a failing call still appears in the trace. With
        // "E.Init" set to fail, the Init sequence is therefore complete.
        gTrace.push_back(entry);
        if (entry == gFailIn) throw std::runtime_error("failed in " + entry);
    }
    void PreInit(EventVariable<int>& lock) override {
        // Stored before Note can throw, so the lock can be reached even when a PreInit fails.
        gLock = &lock;
        // Adds one to the current value instead of setting it, which keeps any hold that is
        // already there.
        if (Id == 0 && gHoldStart) lock = lock.Value() + 1;
        Note("PreInit");
    }
    void Init() override { Note("Init"); }
    void Update(float, float) override { Note("Update"); }
    void OnAwake() override { Note("OnAwake"); }
    void OnStart() override { Note("OnStart"); }
    void OnApplicationFocus(bool) override { Note("Focus"); }
    void OnApplicationPause(bool) override { Note("Pause"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

// These two write nothing to the trace. They serve the look-up test: one class and another derived
// from it.
class Kennel : public Service {};
class BigKennel final : public Kennel {};


// The order of this array decides between equal priorities. Higher priorities go first: B and E
// with 5, then A and C with the default, then D with -3. BigKennel starts too but leaves no trace,
// and the disabled entry is not made.
const ServiceRegistration kProbes[] = {
    {"A", {}, &Tessarn::MakeService<Probe<0>>},
    {"B", {.Priority = 5}, &Tessarn::MakeService<Probe<1>>},
    {"C", {}, &Tessarn::MakeService<Probe<2>>},
    {"D", {.Priority = -3}, &Tessarn::MakeService<Probe<3>>},
    {"E", {.Priority = 5}, &Tessarn::MakeService<Probe<4>>},
    {"Off", {.Enabled = false}, &Tessarn::MakeService<Kennel>},
    {"BigKennel", {}, &Tessarn::MakeService<BigKennel>},
};

using Trace = std::vector<std::string>;

// Builds an expected sequence: "Init" with B and E gives "B.Init", "E.Init".
Trace Each(const char* operation, std::initializer_list<const char*> names) {
    Trace t;
    for (const char* n : names) t.push_back(std::string(n) + "." + operation);
    return t;
}
// Joins expected phases end to end, in the order given.
Trace Cat(std::initializer_list<Trace> parts) {
    Trace t;
    for (const auto& p : parts) t.insert(t.end(), p.begin(), p.end());
    return t;
}
// The start order that follows from the priorities in kProbes; change both together.
const std::initializer_list<const char*> kStartOrder = {"B", "E", "A", "C", "D"};

class ServiceLocatorTest : public ::testing::Test {
protected:
    ServiceLocatorTest() {
        // The start reads this settings file and stops if it is missing, so it must be written
        // before Start is called.
        assets.Write("SettingsLinker.json", "{}");
        gTrace.clear();
        gHoldStart = false;
        // The globals keep their values from test to test; a failure left set here would make the
        // next test throw.
        gFailIn.clear();
        app.Scenes().Register("Gameplay", 0, [](engine::Scene& s) {
            // The ticker is what carries frames and application events to the services.
            s.CreateObject("Ticker").AddComponent<Tessarn::ServiceTicker>();
        });
    }
    Tessarn::ServiceLocator& Start(const char* scene = "Gameplay") {
        // The gameplay scene is loaded whatever name is passed; the argument only changes which
        // scene name the locator is told. Loading first also means the ticker wakes before the
        // locator exists.
        app.Scenes().Load("Gameplay");
        return Tessarn::ServiceLocator::Start(scene, kProbes);
    }
    // Returns only the calls made during this one frame, having dropped what came before.
    Trace Frame() {
        gTrace.clear();
        app.RunFrame(1.0 / 60, false);
        return gTrace;
    }

    // These three members depend on their order: the folder supplies the path for the device, and
    // the device is passed to the application.
    support::AssetFolder assets;
    platform::Platform device = WithAssets(assets);
    engine::Application app{device};

    // Static because it runs while the fixture is still being constructed; it works only with its
    // argument.
    static platform::Platform WithAssets(const support::AssetFolder& folder) {
        platform::Platform p;
        p.AssetsRoot = folder.Root();
        return p;
    }
};

TEST_F(ServiceLocatorTest, ServicesStartByPriorityThenDiscoveryOrderAndAreTickedInThatOrder) {
    Start();
    EXPECT_EQ(gTrace, Cat({Each("PreInit", kStartOrder), Each("Init", kStartOrder)}));
    // The ticker's wake came before the locator attached: OnAwake reaches nobody.
    EXPECT_EQ(Frame(), Cat({Each("OnStart", kStartOrder), Each("Update", kStartOrder)}));
    EXPECT_EQ(Frame(), Each("Update", kStartOrder));

    app.NotifyFocus(false);
    app.NotifyPause(true);
    app.NotifyQuit();
    // The trace was last cleared by the second Frame, so that frame's updates still head the
    // sequence.
    EXPECT_EQ(gTrace, Cat({Each("Update", kStartOrder), Each("Focus", kStartOrder), Each("Pause", kStartOrder),
                           Each("Quit", kStartOrder)}));
}

TEST_F(ServiceLocatorTest, AHeldStartRunsInitOnceWhenTheLockFallsToZeroAndStartsTheServicesThen) {
    // Must be set before Start, since the first probe reads it in PreInit.
    gHoldStart = true;
    auto& locator = Start();
    // A raises the lock from 0 to 1, yet the services after it still get their PreInit; only Init
    // is held back.
    EXPECT_EQ(gTrace, Each("PreInit", kStartOrder));
    EXPECT_FALSE(locator.IsInited());
    // The ticker starts and ticks while the prompt holds the start: no service hears it.
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(Frame().empty());

    gTrace.clear();
    *gLock = 0;
    // Init runs inside the assignment that brings the lock to zero, without waiting for a frame.
    EXPECT_EQ(gTrace, Each("Init", kStartOrder));
    gTrace.clear();
    *gLock = 1;
    *gLock = 0;
    // A second fall from 1 to 0 must not initialise the services again.
    EXPECT_TRUE(gTrace.empty());
    // OnStart still reaches every service once, before its first Update.
    EXPECT_EQ(Frame(), Cat({Each("OnStart", kStartOrder), Each("Update", kStartOrder)}));
    EXPECT_EQ(Frame(), Each("Update", kStartOrder));
}

TEST_F(ServiceLocatorTest, AFailingServiceMissesOnlyItsOwnCallAndIsLoggedOnceASecond) {
    Start();
    Frame();
    support::ErrorLog log;
    gFailIn = "A.Update";
    // A is still listed because it notes the call before throwing, and the services behind it are
    // still reached.
    EXPECT_EQ(Frame(), Each("Update", kStartOrder));
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("Update of A failed: failed in A.Update"), std::string::npos) << log.Lines[0];
    // A fault in every frame: two more seconds of frames give two more lines, each with its count.
    for (int i = 0; i < 16; ++i) app.RunFrame(0.125, false);
    // Sixteen frames of 0.125 seconds make exactly 2 seconds. After the first line, failures 1 to
    // 7 are held back and the eighth is written with their count; the same happens again in the
    // next second, which gives 1 + 2 = 3 lines.
    ASSERT_EQ(log.Lines.size(), 3u);
    EXPECT_NE(log.Lines[2].find("(7 more failures"), std::string::npos) << log.Lines[2];
    gFailIn = "C.Quit";
    gTrace.clear();
    app.NotifyQuit();
    EXPECT_EQ(gTrace, Each("Quit", kStartOrder));
    // The failure in Quit gets its own line at once; the limit on the repeated Update failure does
    // not hold it back.
    EXPECT_EQ(log.Lines.size(), 4u);
    gFailIn.clear();
    // A failing update does not remove the service: once it stops throwing, A is ticked as before.
    EXPECT_EQ(Frame(), Each("Update", kStartOrder));
}

TEST_F(ServiceLocatorTest, AServiceWhoseStartFailedIsLeftOutAndTheOthersRun) {
    struct Case {
        const char* FailIn;
        Trace Expected;
    };
    // Braces with auto give an initializer_list, which is the type that Each takes.
    const auto withoutE = {"B", "A", "C", "D"};
    const auto withoutA = {"B", "E", "C", "D"};
    // The cases differ in the phase that fails. E fails in Init, so every Init is still attempted.
    // A fails in PreInit, so its Init is left out altogether.
    for (const Case& c : {Case{"E.Init", Cat({Each("PreInit", kStartOrder), Each("Init", kStartOrder)})},
                          Case{"A.PreInit", Cat({Each("PreInit", kStartOrder), Each("Init", withoutA)})}}) {
        SCOPED_TRACE(c.FailIn);
        // Each case gets its own device and application, so the service left out in one is not
        // missing from the next.
        platform::Platform other = WithAssets(assets);
        engine::Application app2{other};
        app2.Scenes().Register("Gameplay", 0, [](engine::Scene& s) {
            s.CreateObject("Ticker").AddComponent<Tessarn::ServiceTicker>();
        });
        app2.Scenes().Load("Gameplay");
        gTrace.clear();
        gFailIn = c.FailIn;
        support::ErrorLog log;
        auto& locator = Tessarn::ServiceLocator::Start("Gameplay", kProbes);
        EXPECT_EQ(gTrace, c.Expected);
        // One failed service does not keep the start as a whole from completing.
        EXPECT_TRUE(locator.IsInited());
        ASSERT_EQ(log.Lines.size(), 1u);
        // Compares only the first character of the failing operation, which is the probe's letter.
        EXPECT_NE(log.Lines[0].find(c.FailIn[0]), std::string::npos) << log.Lines[0];
        gTrace.clear();
        app2.RunFrame(1.0 / 60, false);
        // The service that failed gets neither OnStart nor Update from here on.
        const auto& ticked = c.FailIn[0] == 'E' ? withoutE : withoutA;
        EXPECT_EQ(gTrace, Cat({Each("OnStart", ticked), Each("Update", ticked)}));
        // The start is not repeated when the lock moves again.
        gTrace.clear();
        *gLock = 1;
        *gLock = 0;
        EXPECT_TRUE(gTrace.empty());
    }
}

TEST_F(ServiceLocatorTest, LookUpIsByExactClass) {
    Start();
    EXPECT_NE(Tessarn::Get::Service<Probe<2>>(), nullptr);
    // BigKennel derives from this class, but a look-up by the base does not return it, and the
    // entry that would make a plain Kennel is disabled.
    EXPECT_EQ(Tessarn::Get::Service<Kennel>(), nullptr);
    EXPECT_NE(Tessarn::Get::Service<BigKennel>(), nullptr);
    // The query to use when derived classes should count.
    auto derived = Tessarn::Get::ServicesDerivedFrom<Kennel>();
    ASSERT_EQ(derived.size(), 1u);
    EXPECT_EQ(derived[0], Tessarn::Get::Service<BigKennel>());
    // Five probes and BigKennel.
    EXPECT_EQ(Tessarn::Get::ServicesDerivedFrom<Service>().size(), 6u);  // the disabled one is not made
}

TEST_F(ServiceLocatorTest, AMissingSettingsAssetStopsTheStartCleanly) {
    // The fixture's constructor has already written the file, so it is removed here, before the
    // start looks for it.
    std::filesystem::remove(assets.Root() + "/SettingsLinker.json");
    support::ErrorLog log;
    auto& locator = Start();
    EXPECT_TRUE(gTrace.empty());
    EXPECT_FALSE(locator.IsInited());
    ASSERT_EQ(log.Lines.size(), 2u);  // the missing file, then the stop
    EXPECT_NE(log.Lines[1].find("SettingsLinker"), std::string::npos);
    EXPECT_TRUE(Frame().empty());
}

TEST_F(ServiceLocatorTest, AnotherSceneStartsNothing) {
    // The loaded scene is still the gameplay one with its ticker; only the name given to the
    // locator differs, and that is enough for no service to be made.
    Start("Menu");
    EXPECT_TRUE(gTrace.empty());
    EXPECT_EQ(Tessarn::Get::Service<Probe<0>>(), nullptr);
    EXPECT_TRUE(Frame().empty());
}

TEST(GameServicesTest, AllServicesAreMadeInTheListedStartOrder) {
    // Pins the complete start order. Adding, removing or reordering a service, or changing its
    // priority, can require an edit here, and the count of 124 below goes with the list.
    const std::vector<std::string> expected = {
        "GameBootService", "ProgressValidationService", "AnalyticsService", "GameSpeedService",
        "GameStatisticService", "GameTimeService", "GameConfigService", "FirebaseService", "LocationsCacheSystem",
        "ProgressSurfingService", "ProgressWritingService", "FacebookService", "LocationsSystem", "WaypointSystem",
        "ServiceBuildingsSystem", "InteractableObjectsSystem", "CurrencySystem", "RoomBuildingsSystem",
        "PassiveIncomeSystem", "PassiveSpendingSystem", "BuildingsSystem", "CardBonusService", "VolunteerCardService",
        "AppRatingService", "AppVersionService", "GDPRService", "InventoryService", "DailyIncomeBoostService",
        "ShopService", "NotificationService", "UINotificationService_old", "AdsService", "AudioService",
        "AdopterCharactersSystem", "CurrencyAdsServiceHc", "CurrencyAdsServiceSc", "CurrencyAdsServiceVc",
        "AnimalServiceCharacterSystem", "CharacterInfoSystem", "CharacterVisualService", "CharactersSystem",
        "ManagerCharacterSystem", "PetCharacterUpgradeSystem", "PetCharactersSpawnSystem", "PetCharactersSystem",
        "PetCheckInService", "PetCheckOutService", "VolunteerCharactersSystem", "InputService", "AdoptionPassService",
        "AppExitService", "AverageEconomicsService", "BuildingConstructionService", "BuildingLevelUpService",
        "BuildingPurchaseService", "BuildingResearchService", "BuildingUpgradeService", "CurrencyCapacityService",
        "EarningsMultiplierService", "EnergySystem", "HardCurrencySkipService", "NotEnoughCurrencyService",
        "OfflineIncomeTimingService", "StatisticService", "TokenSystem", "FollowCharacterGesture",
        "FrameRateSettingsService", "GameSceneService", "DirtyInteractablesListeningService",
        "ParkingPlacesCalculationService", "RoomsCapacityCalculationService", "LocationLoadService",
        "LocationPurchasingSystem", "LocationTravelSystem", "AdsOfferService_DoubleOfflineIncome",
        "AdsOfferService_VipCampaign", "VipPatronAdsShowOfferServiceHc", "VipPatronAdsShowOfferServiceSc",
        "VipPatronAdsShowOfferServiceVc", "PaidOfferService", "PeriodicSoftCurrencyRewardSystem", "PopupQueueService",
        "TransportSystem", "EngineTimeService", "VehiclesSystem", "QuestStorySystem", "QuestSystem",
        "AnimalServiceSelectionService", "AverageEconomicsViewService", "BuildingCreationService",
        "BuildingSelectionService", "BuildingUpgradeHighlightingService", "CheapUpgradeCalculationService",
        "DayNightVisualService", "HintClickService", "IconService", "RedirectionService",
        "RoomBuildingsOccupancyViewService", "ServiceBuildingSignsService", "SpeechBubbleService",
        "TransportViewSpawnService", "ProgressStorageService", "RewardArrayApplierService", "TooltipService",
        "PiggyBankService", "DailyBonusService", "BundleViewService", "IapAvailableService", "IapItemsService",
        "FeatureService", "UIIapItemPurchaseHandler", "PaidOfferCharactersSystem", "CardChestService",
        "CardsRewardService", "CollectionService", "AdjustEventService", "NotificationManager", "CloudStorageService",
        "OfflineService", "OfflinePetService", "OfflineIncomeSystem", "ShopFreeItemsService", "TutorialSystem",
        "IDFACallService"};
    // Checks the list itself first, so a slip in editing it is not mistaken for a wrong start
    // order.
    ASSERT_EQ(expected.size(), 124u);

    // The real services read the device (clock, data folder) while they start.
    auto simulated = platform::simulated::MakeSimulatedPlatform({.WithGraphics = false});
    engine::Application app{simulated.Device};
    // The application takes ownership and returns a reference. Init is called directly with the
    // real registrations, so no scene or ticker is involved.
    auto& locator = app.Install(std::make_unique<Tessarn::ServiceLocator>());
    locator.Init(Tessarn::GameServices());
    std::vector<std::string> order;
    for (const Service* s : locator.Services()) order.emplace_back(locator.NameOf(*s));
    EXPECT_EQ(order, expected);
    // Each is its own class.
    std::set<std::type_index> classes;
    // typeid on the dereferenced pointer gives the class of the actual object. Two entries with
    // different names that make the same class would pass the name check but leave this set
    // smaller than 124.
    for (const Service* s : locator.Services()) classes.insert(std::type_index(typeid(*s)));
    EXPECT_EQ(classes.size(), 124u);

    // A new player: the consent prompt holds the start until it is accepted.
    EXPECT_FALSE(locator.IsInited());
    auto* consent = Tessarn::Get::Service<Tessarn::GDPRService>();
    ASSERT_NE(consent, nullptr);
    // Accepting releases the lock, and the start completes within this call, so the next line can
    // check it without running a frame.
    consent->Accept();
    EXPECT_TRUE(locator.IsInited());
    EXPECT_EQ(locator.LockInteger().Value(), 0);
}

TEST(GameServicesTest, AGivenConsentStartsAtOnce) {
    auto simulated = platform::simulated::MakeSimulatedPlatform({.WithGraphics = false});
    // Stored before the locator starts, because the consent service consults it then; with the
    // answer present, the lock is not held and Init completes the start by itself.
    simulated.Device.Prefs->SetInt(Tessarn::GDPRService::GDPR_Key, 1);
    engine::Application app{simulated.Device};
    auto& locator = app.Install(std::make_unique<Tessarn::ServiceLocator>());
    locator.Init(Tessarn::GameServices());
    EXPECT_TRUE(locator.IsInited());
}

}  // namespace
