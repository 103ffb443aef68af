#pragma once
// Every text the game's code shows comes from here: one static read per text, looked up anew in
// the localization sheet on each call (German, with the English column as fallback). As a
// component it loads the sheet and selects German on wake, then activates the game's interface.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/events/ETypePopupEvent.h"

namespace engine {
class Object;
}

namespace Quillo {

class LanguagesManager : public engine::Component {
  ENGINE_COMPONENT(LanguagesManager)
 public:
  static constexpr const char* kSheetName = "NewLocalization";
  static constexpr const char* kLanguage = "German";

  /// The group holding the game's interface; inactive until the texts are loaded (authored).
  engine::Object* gameGroup = nullptr;

  /// Reads the sheet and selects German.
  void Awake() override;
  /// Activates `gameGroup`.
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

  /// Selects the language `localization` by name.
  static void SetLocalization(const std::string& localization);
  /// The text of `key` (loading the sheet first when nothing has loaded it yet).
  static std::string Text(const std::string& key);
  /// The text of `key` with `args` in its "{0}", "{1}" ... places.
  static std::string Text(const std::string& key, const std::vector<std::string>& args);
  /// Every simple text by member name and key, in declaration order (for checks and tools).
  static const std::vector<std::pair<std::string_view, std::string_view>>& SimpleTextKeys();

  // --- simple texts ---
  static std::string LEVEL_TEXT() { return Text("Key.TextLevel"); }
  static std::string FREE_TEXT() { return Text("Key.TextFree"); }
  static std::string GET_TEXT() { return Text("Key.PopupRewardAds.TextGet"); }
  static std::string HOW_TO_PLAY() { return Text("Popup.TextHowToPlay"); }
  static std::string RATE_EMAIL_SUPPORT() { return Text("Rate.email"); }
  static std::string RATE_MAIL_SUBJECT() { return Text("Rate.mailSubject"); }
  static std::string RATE_MAIL_BODY() { return Text("Rate.mailBody"); }
  static std::string LINK_POLICY() { return Text("Key.linkPolicy"); }
  static std::string DAILY_REWARD_BODY() { return Text("Key.DailyRewardBody"); }
  static std::string DAILY_REWARD_BODY_2() { return Text("Key.DailyRewardBody2"); }
  static std::string BUILD_DONE_ITEM_HOUSE_REWARD_BODY() { return Text("Key.HouseStepAdded.Content"); }
  static std::string SHARE_GAME_CONTENT() { return Text("Key.ShareGame.Content"); }
  static std::string SHARE_GAME_SUBJECT() { return Text("Key.ShareGame.Subject"); }
  static std::string SHARE_GAME_TITLE() { return Text("Key.ShareGame.Title"); }
  static std::string TEXT_TITLE_EXTRA_POPUP() { return Text("Key.TextBonusWord"); }
  static std::string TEXT_TITLE_EXTRA_AND_MAIN_WORD_POPUP() { return Text("Key.TextTitleAllWord"); }
  static std::string TEXT_LOADING() { return Text("Key.LoadingText"); }
  static std::string TEXT_CONTENT_REPORT() { return Text("Key.Report.Content"); }
  static std::string TEXT_TIPS_HEADER_LINE() { return Text("Key.TipsHeaderLine"); }
  static std::string TEXT_LEVEL_ALL_COMPLETE() { return Text("Key.AllComplete.TextLevel"); }
  static std::string TEXT_SHOW_TIPS_AUTO() { return Text("Key.PopupTips.ShowTips"); }
  static std::string TEXT_HIDE_TIPS_AUTO() { return Text("Key.PopupTips.HideTips"); }
  static std::string TEXT_POPUP_EVENT_CONTENT() { return Text("Key.PopupEvent.Content"); }
  static std::string TEXT_POPUP_GIVE_REWARD_CONTENT() { return Text("Key.PopupGiveReward.Content1"); }
  static std::string TEXT_POPUP_GIVE_REWARD_CONTENT_V2() { return Text("Key.PopupGiveRewardLevel13V2.Content1"); }
  static std::string TEXT_POPUP_GIVE_REWARD_CONTENT2() { return Text("Key.PopupGiveReward.Content2"); }
  static std::string TEXT_POPUP_GIVE_REWARD_CONTENT2_V2() { return Text("Key.PopupGiveRewardLevel13V2.Content2"); }
  static std::string TEXT_POPUP_INTRO_QUEST1_CONTENT() { return Text("Key.MiniQuest1Intro.Content1"); }
  static std::string TEXT_POPUP_COMPLETE_QUEST1_CONTENT() { return Text("Key.MiniQuest1Complete.Content"); }
  static std::string TEXT_POPUP_COMPLETE_QUEST2_CONTENT() { return Text("Key.MiniQuest2Complete.Content"); }
  static std::string TEXT_POPUP_COMPLETE_QUEST4_CONTENT() { return Text("Key.MiniQuest4Complete.Content"); }
  static std::string TEXT_BONUS_PURCHASE_CONTENT() { return Text("Key.PopupBonusWordPurchase.ContentV1Test"); }
  static std::string TEXT_BONUS_PURCHASE_CONTENT_FULL() { return Text("Key.PopupBonusWordPurchase.ContentFullV1Test"); }
  static std::string TEXT_DAILY_CONTENT() { return Text("Key.DailyGame.Content"); }
  static std::string TEXT_DAILY_CONTENT_NOT_REACH_LEVEL_30() { return Text("Key.DailyGame.ContentNotReachLevel30"); }
  static std::string TEXT_DAILY_CONTENT_LOSE_POPUP() { return Text("Key.DailyGame.LoseContent"); }
  static std::string TEXT_DAILY_POPUP_QUIT() { return Text("Key.DailyGame.PopupWhenQuit"); }
  static std::string TEXT_DAILY_POPUP_QUIT_BUTTON_OK() { return Text("Key.DailyGame.PopupWhenQuit.ButtonQuit"); }
  static std::string TEXT_DAILY_POPUP_QUIT_BUTTON_CANCEL() { return Text("Key.DailyGame.PopupWhenQuit.ButtonStay"); }
  static std::string TEXT_DAILY_POPUP_WHEN_COMPLETE() { return Text("Key.DailyGame.PopupWhenCompleted"); }
  static std::string TEXT_PopupBonusWordV2_Claim() { return Text("Key.PopupBonusWordV2.Claim"); }
  static std::string TEXT_QUEST_WAITING_OPEN_CONTENT() { return Text("Key.QuestWaitingOpen.textContent"); }
  static std::string TEXT_QUEST_WAITING_OPEN_BUTTON() { return Text("Key.QuestWaitingOpen.textButtonOk"); }
  static std::string TEXT_REWARDING_POPUP_EFFECT() { return Text("Key.RewardingLevelEffect.content"); }
  static std::string TEXT_REWARDING_POPUP_EFFECT_COIN() { return Text("Key.RewardingLevelEffect.content_coin"); }
  static std::string TEXT_REWARDING_POPUP_EFFECT_RANDOM() { return Text("Key.RewardingLevelEffect.content_random"); }
  static std::string TEXT_REWARDING_POPUP_EFFECT_TARGET() { return Text("Key.RewardingLevelEffect.content_target"); }
  static std::string TEXT_STEP_HOUSE_BUILDING() { return Text("Key.TextStepHouseBuild"); }
  static std::string TEXT_RANK_UNLOCK_AT_LEVEL() { return Text("Key.RankPopup.ContentUnlockAtLevel"); }
  static std::string TEXT_RANK_NOT_INTERNET() { return Text("Key.RankPopup.NoInternet"); }
  static std::string TEXT_GIFT_AVATAR_TYPE_CONTENT() { return Text("Key.GiftAvatarPopup.ContentLock"); }
  static std::string Text_IdleEventReward() { return Text("Key.IdleEventReward"); }
  static std::string Text_FirstChallengeAtLevel() { return Text("Key.FirstChallengeAtLevel"); }
  static std::string Text_StandardAvatarReward() { return Text("Key.StandardAvatarReward"); }
  static std::string Key_PopupEvent_EndGameCongratulation() { return Text("Key.PopupEvent.EndGameCongratulation"); }
  static std::string Key_PopupEvent_EndGameCongratulationThursdayPartial() { return Text("Key.PopupEvent.EndGameCongratulationThursdayPartial"); }
  static std::string Key_WeeklyRankingCompleteRank() { return Text("Key.WeeklyRankingComplete.Rank"); }
  static std::string Key_TitleIntroWeeklyRanking() { return Text("Key.WeeklyRanking.Title"); }
  static std::string Key_WeeklyRankingTitleNotActive() { return Text("Key.WeeklyRanking.TitleNotActive"); }
  static std::string Key_WeeklyRankingDateStartNew() { return Text("Key.WeeklyRanking.DateStartNew"); }
  static std::string Key_WeeklyRankingContent() { return Text("Key.WeeklyRanking.Content"); }
  static std::string Key_NewModeQuote_ShowAllLevel() { return Text("Key_NewModeQuote_ShowAllLevel"); }
  static std::string Key_NewModeQuote_ShowCollection() { return Text("Key_NewModeQuote_ShowCollection"); }
  static std::string Key_NextEventPopup_Content() { return Text("Key.NextEventPopup.Content"); }
  static std::string Key_PopupEventMonday_Content() { return Text("Key.PopupEventMonday.Content"); }
  static std::string Key_PopupEventMidWeek_Content() { return Text("Key.PopupEventMidWeek.Content"); }
  static std::string keyNotificationDefaultTitle() { return Text("Key.defaultTitle"); }

  // --- texts chosen by an argument or by state ---
  /// One of "Key.CorrectText1" .. "Key.CorrectText8", drawn uniformly on every read.
  static std::string CORRECT_TEXT();
  /// The content text of the mini quest kind active now (0..3).
  static std::string QUEST_CONTENT();
  /// The title of the mini quest kind active now.
  static std::string QUEST_TITLE();
  /// "Key.Quest1Popup.Title" .. "Key.Quest4Popup.Title" for `typeQuest` 0..3; "" otherwise.
  static std::string GetTitleQuest(int typeQuest);
  /// "Key." followed by the avatar group's member name (e.g. "Avatar_Defaults").
  static std::string GetNameGroupAvatar(std::string_view groupMemberName);
  /// The old-avatar text when `isUnlock`, else the new-avatar text.
  static std::string GetContentAvatarOldNew(bool isUnlock);
  /// The character introduction; the flag does not change the text.
  static std::string GetContentIntroCharacter(bool flag);
  /// The weekend title, or the quote-mode home title while TestChangeGameToModeQuote is mode B.
  static std::string GetTextTitleWeekend();
  static std::string GetContentIntroWeeklyRanking(bool isStartIntro);
  static std::string GetButtonIntroWeeklyRanking(bool isStartIntro);
  /// Number of tips.
  static constexpr int CountAllTextTips = 14;
  /// "Key.Tipp.No<index>"; "" for a negative index.
  static std::string GetTextTips(int index);

  // --- event popups ---
  static std::string GetTittleEventTueday(ETypePopupEvent type);
  static std::string GetContentEventTueday(ETypePopupEvent type);
  /// The reward button (1000 coins) for COMPLETE_REWARD, else the plain button.
  static std::string GetButtonEventTueday(ETypePopupEvent type);
  static std::string GetTittleEventWeekend(ETypePopupEvent type);
  /// COMPLETE_REWARD: the text for `countQuotes` quotes; "" for every kind in quote mode.
  static std::string GetContentEventWeekend(ETypePopupEvent type, int countQuotes);
  /// COMPLETE_REWARD: "+" and the reward text with the weekend coin reward; else the plain button.
  static std::string GetButtonEventWeekend(ETypePopupEvent type);
  static std::string GetTextCountEventWeekend(int countQuotes);

  // --- notifications: one {title, body} pair drawn uniformly ---
  using Notification = std::map<std::string, std::string>;
  static Notification GetNotificationQuit();
  static Notification GetNotificationQuitSuggestion();
  static Notification GetNotificationQuitFullWord();
  static Notification GetNotificationIdleEventOpen();
  static Notification GetNotificationEndedChallenge();
  static Notification GetNotificationOngoingChallenge();
};

}  // namespace Quillo
