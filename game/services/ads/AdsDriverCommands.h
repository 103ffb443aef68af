#pragma once
// The driver's "ads" command and the "ads" field of "state":
//   {"cmd":"ads"}                       answers the ad state (see AdsStateJson)
//   {"cmd":"ads","fill":"nofill"}       sets the fill (fill, nofill, error, slow) first
//   {"cmd":"ads","value":MICROS}        sets the paid value of each impression first
//   {"cmd":"ads","consent":true|false}  answers the consent dialog as its buttons do
//   {"cmd":"ads","show":"interstitial"|"rewarded"}  shows one now (no reward is paid)
//   {"cmd":"ads","close":true}          closes the ad card as its close button does
#include <string>

namespace Quillo {

/// The ad state as JSON object text: "consent" (null, "personalised" or "not_personalised"),
/// "consent_dialog", "fill", "banner_shown", "showing" (null, "interstitial", "rewarded"),
/// "can_close", "interstitial_ready", "rewarded_ready", "shown_at_end_level" (the end of the
/// current level counted a full-screen ad), "last_interstitial", "last_rewarded",
/// "isReady", "canShowAds", "isFirstShowAds", "cool_down_left", "count_level_complete",
/// "count_interstitials", "count_get_reward", "count_free_reward", "promotion_ads",
/// "ads_removed", "screen_ratio" and "revenue" {"user_lifetime_value", "user_level_50_value",
/// "user_level_100_value"}.
std::string AdsStateJson();

/// Registers "ads" and adds "ads" to the "state" answer.
void RegisterAdsDriverCommands();

}  // namespace Quillo
