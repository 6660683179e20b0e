/*
 * Starts the rating service alone on a simulated device and checks which community addresses
 * JoinDiscord opens and when it raises DiscordJoined. All cases share one service and one device,
 * so the checks compare running totals.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "game/device/rating/AppRatingService.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "platform/simulated/SimDevice.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {

using Tessarn::AppRatingService;

std::unique_ptr<Tessarn::Service> MakeRating() { return std::make_unique<AppRatingService>(); }
const Tessarn::ServiceRegistration kRatingServices[] = {{"AppRatingService", {}, &MakeRating}};

// The reward follows the flag and not whether an address was opened. Over the four cases the
// expected rewards run 1, 1, 1, 2 and the opened addresses 0, 0, 1, 2.
TEST(AppRating, TheCommunityInvitationOpensOnlyAWebAddressAndRewardsWhenAsked) {
    auto sim = platform::simulated::MakeSimulatedPlatform({.AssetsRoot = SHELTER_ASSETS_DIR, .WithGraphics = false});
    engine::Application app{sim.Device};
    app.Install(std::make_unique<Tessarn::ServiceLocator>()).Init(kRatingServices);
    auto& rating = *Tessarn::Get::Service<AppRatingService>();
    int joined = 0;
    rating.DiscordJoined.Add(engine::Delegate<void()>::Unowned([&joined] { ++joined; }));

    struct Case {
        const char* Address;
        bool TriggerReward;
        bool Opens;
    };
    int rewards = 0;
    std::size_t opened = 0;
    for (const Case& c : {Case{"", true, false}, Case{"discord://invite", false, false},
                          Case{"https://chat.example/invite", false, true}, Case{"https://chat.example/invite", true, true}}) {
        SCOPED_TRACE(c.Address);
        // Changed in the live settings before the call, since JoinDiscord is passed nothing but
        // the reward flag.
        Tessarn::Get::Settings()->Gameplay.CommunityChatUrl = c.Address;
        rating.JoinDiscord(c.TriggerReward);
        // A bool adds 0 or 1, so both totals grow by what the case expects.
        rewards += c.TriggerReward;
        opened += c.Opens;
        EXPECT_EQ(joined, rewards);
        EXPECT_EQ(sim.System->OpenedUrls().size(), opened);
    }
}

}  // namespace
