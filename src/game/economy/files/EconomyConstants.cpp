/*
 * Builds the complete key lists for the global and the location constants. Both lists are made on
 * the first call and then shared by reference for the rest of the run. Global keys are views of
 * compile-time literals, while location keys are owned strings, because the VIP patron ones are
 * put together at run time.
 */
#include "game/economy/files/EconomyConstants.h"

#include <string>

namespace Tessarn {

const std::vector<std::string_view>& GlobalConstant::All() {
    // Kept by hand: a key added to the header is absent from the list until it is added here too.
    static const std::vector<std::string_view> keys = {
        IncomeGeneration, TimeSkipBase, TimeSkipPower, TimeSkipMultiplier, NextVersionReward, PetInfo1, PetInfo2,
        CatNameM, CatNameF, CharacterNameM, CharacterNameF, CharacterLastName, CharacterStatus, CharacterInfo1,
        CharacterInfo2, CharacterCareer, CharacterAge, AdsPerDayHc, IntervalSecondsHc, IntervalSecondsSc,
        IntervalSecondsVc, StartDelaySecondsHc, StartDelaySecondsSc, StartDelaySecondsVc, WaitingDurationSecondsHc,
        WaitingDurationSecondsSc, WaitingDurationSecondsVc, DailyBonusOfferKey, JoinFacebookReward,
        LikeFacebookReward, JoinDiscordReward, VipCampaignBoostMinutes, VipCampaignBonusIncomeMultiplier,
        VipCampaignMaxBoostTimeMinutes};
    return keys;
}

std::string LocationConstant::VipPatron(std::string_view currencyPrefix, std::string_view suffix) {
    // Joins the parts without checking them, so an unknown prefix or suffix gives a key that All()
    // does not hold.
    return std::string(currencyPrefix) + "VipPatron" + std::string(suffix);
}

const std::vector<std::string>& LocationConstant::All() {
    // The lambda runs once, giving 9 fixed keys and 3 x 5 patron keys, 24 in all.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (std::string_view key : {SoftCurrencyStartValue, BaseLocationIncome, NotEnoughCoinsParamA,
                                     NotEnoughCoinsParamB, PetCheckInWaitTime, PetsEfficiency, VolunteersEfficiency,
                                     VolunteersWorkloadCoefficient, PetsNumberWorkloadPower})
            all.emplace_back(key);
        for (std::string_view prefix : {"Hc", "Sc", "Vc"})
            for (std::string_view suffix : {"ParamA", "ParamB", "ParamC", "ShelterBase", "CampaignAds"})
                all.push_back(VipPatron(prefix, suffix));
        return all;
    }();
    return keys;
}

}  // namespace Tessarn
