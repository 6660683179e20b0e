#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Reflect.h"
#include "game/framework/time/GameDayTime.h"

namespace Tessarn {

/// Two whole numbers authored together (a range, a minimum and a maximum).
struct Int32Pair {
    std::int32_t x = 0;
    std::int32_t y = 0;
    static void Describe(engine::ClassBuilder<Int32Pair>& c) { c.Field<&Int32Pair::x>("x").Field<&Int32Pair::y>("y"); }
};

/// How pets behave: when they sleep and how long they wait in a service queue.
struct AISettings {
    GameDayTimeInterval SleepInterval{{0, 0}, {8, 0}};
    float ServiceQueueTimeoutMinutes = 15;
    static void Describe(engine::ClassBuilder<AISettings>& c) {
        c.Field<&AISettings::SleepInterval>("SleepInterval")
            .Field<&AISettings::ServiceQueueTimeoutMinutes>("ServiceQueueTimeoutMinutes");
    }
};

/// The gameplay tunables of the settings asset, with the values a new asset starts with.
struct GameplaySettings {
    AISettings AiSettings;
    /// Tutorial module names; empty when not authored.
    std::string StartModule;
    std::string ResearchModule;
    std::string CheckoutModule;
    /// Game seconds per scaled real second.
    float GameTimeFactor = 90;
    float CharactersWalkSpeed = 5;
    Int32Pair GuestsSpawnIntervalMinutes{20, 30};
    std::int32_t PetIdlePointLivingCount = 3;
    /// Bounds of a pet's stay, in days.
    Int32Pair GuestLivingDaysMinMax{1, 2};
    std::int32_t PeriodicRewardIntervalSeconds = 200;
    float PeriodicRewardMult = 1;
    std::int32_t MaxLocationStars = 5;
    /// The game's own web addresses; each opens only when it is an https address, and an empty
    /// one hides the control that would open it. The privacy-policy page of the consent prompt:
    std::string PrivacyPolicyUrl;
    /// The invitation to the game's community chat.
    std::string CommunityChatUrl;
    /// The store's rating page, opened by five stars.
    std::string StoreRatingUrl;
    /// The support desk's answers to frequent questions.
    std::string SupportFaqUrl;

    static void Describe(engine::ClassBuilder<GameplaySettings>& c) {
        c.Field<&GameplaySettings::AiSettings>("AiSettings")
            .Field<&GameplaySettings::StartModule>("StartModule")
            .Field<&GameplaySettings::ResearchModule>("ResearchModule")
            .Field<&GameplaySettings::CheckoutModule>("CheckoutModule")
            .Field<&GameplaySettings::GameTimeFactor>("GameTimeFactor")
            .Field<&GameplaySettings::CharactersWalkSpeed>("CharactersWalkSpeed")
            .Field<&GameplaySettings::GuestsSpawnIntervalMinutes>("GuestsSpawnIntervalMinutes")
            .Field<&GameplaySettings::PetIdlePointLivingCount>("PetIdlePointLivingCount")
            .Field<&GameplaySettings::GuestLivingDaysMinMax>("GuestLivingDaysMinMax")
            .Field<&GameplaySettings::PeriodicRewardIntervalSeconds>("PeriodicRewardIntervalSeconds")
            .Field<&GameplaySettings::PeriodicRewardMult>("PeriodicRewardMult")
            .Field<&GameplaySettings::MaxLocationStars>("MaxLocationStars")
            .Field<&GameplaySettings::PrivacyPolicyUrl>("PrivacyPolicyUrl")
            .Field<&GameplaySettings::CommunityChatUrl>("CommunityChatUrl")
            .Field<&GameplaySettings::StoreRatingUrl>("StoreRatingUrl")
            .Field<&GameplaySettings::SupportFaqUrl>("SupportFaqUrl");
    }
};

}  // namespace Tessarn
