#pragma once
#include <string_view>
#include <vector>

namespace Tessarn {

/// Every constant key that code reads from the economy files. Readers name these; the content
/// check fails when a file of any group lacks one.
namespace GlobalConstant {
inline constexpr std::string_view IncomeGeneration = "IncomeGeneration";
inline constexpr std::string_view TimeSkipBase = "Time_Skip_Base";
inline constexpr std::string_view TimeSkipPower = "Time_Skip_Power";
inline constexpr std::string_view TimeSkipMultiplier = "Time_Skip_Multiplier";
inline constexpr std::string_view NextVersionReward = "NextVersionReward";
inline constexpr std::string_view PetInfo1 = "PetInfo_1";
inline constexpr std::string_view PetInfo2 = "PetInfo_2";
inline constexpr std::string_view CatNameM = "CatName_M";
inline constexpr std::string_view CatNameF = "CatName_F";
inline constexpr std::string_view CharacterNameM = "Character_Name_M";
inline constexpr std::string_view CharacterNameF = "Character_Name_F";
inline constexpr std::string_view CharacterLastName = "Character_LastName";
inline constexpr std::string_view CharacterStatus = "Character_Status";
inline constexpr std::string_view CharacterInfo1 = "Character_Info_1";
inline constexpr std::string_view CharacterInfo2 = "Character_Info_2";
inline constexpr std::string_view CharacterCareer = "Character_Career";
inline constexpr std::string_view CharacterAge = "Character_Age";
inline constexpr std::string_view AdsPerDayHc = "AD_AdsPerDay_HC";
inline constexpr std::string_view IntervalSecondsHc = "AD_IntervalSeconds_HC";
inline constexpr std::string_view IntervalSecondsSc = "AD_IntervalSeconds_SC";
inline constexpr std::string_view IntervalSecondsVc = "AD_IntervalSeconds_VC";
inline constexpr std::string_view StartDelaySecondsHc = "AD_StartDelaySeconds_HC";
inline constexpr std::string_view StartDelaySecondsSc = "AD_StartDelaySeconds_SC";
inline constexpr std::string_view StartDelaySecondsVc = "AD_StartDelaySeconds_VC";
inline constexpr std::string_view WaitingDurationSecondsHc = "AD_WaitingDurationSeconds_HC";
inline constexpr std::string_view WaitingDurationSecondsSc = "AD_WaitingDurationSeconds_SC";
inline constexpr std::string_view WaitingDurationSecondsVc = "AD_WaitingDurationSeconds_VC";
inline constexpr std::string_view DailyBonusOfferKey = "DailyBonusOfferKey";
inline constexpr std::string_view JoinFacebookReward = "JoinFacebookReward";
inline constexpr std::string_view LikeFacebookReward = "LikeFacebookReward";
inline constexpr std::string_view JoinDiscordReward = "JoinDiscordReward";
inline constexpr std::string_view VipCampaignBoostMinutes = "VipCampaignBoostMinutes";
inline constexpr std::string_view VipCampaignBonusIncomeMultiplier = "VipCampaignBonusIncomeMultiplier";
inline constexpr std::string_view VipCampaignMaxBoostTimeMinutes = "VipCampaignMaxBoostTimeMinutes";

/// All of the above, in this order.
const std::vector<std::string_view>& All();
}  // namespace GlobalConstant

namespace LocationConstant {
inline constexpr std::string_view SoftCurrencyStartValue = "SoftCurrencyStartValue";
inline constexpr std::string_view BaseLocationIncome = "BaseLocationIncome";
inline constexpr std::string_view NotEnoughCoinsParamA = "NotEnoughCoinsParamA";
inline constexpr std::string_view NotEnoughCoinsParamB = "NotEnoughCoinsParamB";
inline constexpr std::string_view PetCheckInWaitTime = "PetCheckInWaitTime";
inline constexpr std::string_view PetsEfficiency = "Pets_Efficiency";
inline constexpr std::string_view VolunteersEfficiency = "Volunteers_Efficiency";
inline constexpr std::string_view VolunteersWorkloadCoefficient = "Volunteers_workload_coefficient";
inline constexpr std::string_view PetsNumberWorkloadPower = "Pets_number_workload_power";

/// The keys above, then the VIP patron keys: "HcVipPatronParamA" ... "HcVipPatronCampaignAds",
/// and the same five with "Sc" and "Vc" in place of "Hc".
const std::vector<std::string>& All();
/// A VIP patron key: `currencyPrefix` "Hc", "Sc" or "Vc", `suffix` "ParamA", "ParamB", "ParamC",
/// "ShelterBase" or "CampaignAds".
std::string VipPatron(std::string_view currencyPrefix, std::string_view suffix);
}  // namespace LocationConstant

}  // namespace Tessarn
