/*
 * Gives each pop-up an explicit number; 1, 2 and 4 are not used, so the values have gaps.
 */
#pragma once

namespace ribbon {

enum class PopUpName {
  PrivacyPolicyPopUp = 0,
  SettingsPopUp = 3,
  StartOverPopUp = 5,
  FailConnection = 6,
  Contest = 7,
  ContestInfo = 8,
  ContestPrize = 9,
  ChooseDoll = 10,
  GiveReward = 11,
  InfoReward = 12,
  SendDollToContest = 13,
  AdMobPanel = 14,
  FullScreenAd = 15,
  AgeConfirm = 16,
};

}  // namespace ribbon
