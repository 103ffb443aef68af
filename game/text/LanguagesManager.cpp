/*
 * Maps the game's text requests to localization keys and looks them up in the shared
 * LocalizationSheet. Nearly everything passes through Text, which gets the sheet from Sheet(), so
 * a text can be read even before the component has woken. Methods that depend on an argument, a
 * random draw, the active quest or the quote-mode test build or choose a key first and then call
 * Text. Notifications go through Pick, which draws a title and its body together. Results are
 * returned as separate strings, so a text already on screen does not follow a later language
 * change.
 */
#include "game/text/LanguagesManager.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/events/EventWeekendPopup.h"
#include "game/events/MiniQuestButton.h"
#include "game/text/LocalizationSheet.h"

namespace Quillo {
namespace {

// Loads on first use: whichever caller comes first reads the sheet and selects the default
// language. Once it is loaded the language is left alone, so a choice made through SetLocalization
// survives later reads.
LocalizationSheet& Sheet() {
  LocalizationSheet& sheet = LocalizationSheet::Current();
  if (!sheet.IsLoaded()) {
    sheet.Read(LanguagesManager::kSheetName);
    sheet.SetLanguage(LanguagesManager::kLanguage);
  }
  return sheet;
}

// "default" in a title list stands for the text of "Key.defaultTitle".
constexpr const char* kDefaultTitle = "default";

// One {title, body} pair from parallel lists, at a uniformly drawn index.
LanguagesManager::Notification Pick(const std::vector<const char*>& titles,
                                    const std::vector<const char*>& bodies) {
  // The index is drawn from the size of `bodies` but used on both lists, so `titles` must have an
  // entry for each body. The upper bound is excluded: three bodies give 0, 1 or 2. An empty list
  // would leave no valid index.
  const int i = engine::Random::Range(0, int(bodies.size()));
  // Wrapping in string_view compares the characters; comparing the two const char* values directly
  // would compare addresses.
  const std::string title = std::string_view(titles[i]) == kDefaultTitle
                                ? LanguagesManager::keyNotificationDefaultTitle()
                                : LanguagesManager::Text(titles[i]);
  // The result is a map with a single entry, the title as its key and the body as its value, so a
  // reader takes the first entry instead of looking up a fixed name.
  return {{title, LanguagesManager::Text(bodies[i])}};
}

}  // namespace

// Reads the sheet and selects the default language unconditionally, unlike Sheet(). A language set
// through SetLocalization before this component wakes is therefore replaced here.
void LanguagesManager::Awake() {
  LocalizationSheet::Current().Read(kSheetName);
  LocalizationSheet::Current().SetLanguage(kLanguage);
}

void LanguagesManager::Start() {
  // Runs after Awake, so the interface comes up when the texts can already be read. A missing
  // group is tolerated.
  if (gameGroup) gameGroup->SetActive(true);
}

// gameGroup is a raw pointer, not a UiRef, so the remapped pointer has to be assigned back.
void LanguagesManager::OnCloned(const engine::CloneMap& map) { gameGroup = map.Remap(gameGroup); }

void LanguagesManager::SetLocalization(const std::string& localization) {
  // Going through Sheet() matters here: if nothing is loaded yet, the sheet is read and set to the
  // default first, and the requested language then replaces it.
  Sheet().SetLanguage(localization);
}

std::string LanguagesManager::Text(const std::string& key) { return Sheet().Localize(key); }

// The arguments fill the places by position: {"1000"} puts 1000 where the text has "{0}".
std::string LanguagesManager::Text(const std::string& key, const std::vector<std::string>& args) {
  return Sheet().Localize(key, args);
}

// The pairs are written out by hand and repeat what the header's simple text methods do, so
// adding, renaming or rekeying a method there means changing the same row here. The table is built
// on the first call and lives until the program ends, so the returned reference stays valid, and
// the views point at string literals.
const std::vector<std::pair<std::string_view, std::string_view>>& LanguagesManager::SimpleTextKeys() {
  static const std::vector<std::pair<std::string_view, std::string_view>> keys = {
      {"LEVEL_TEXT", "Key.TextLevel"},
      {"FREE_TEXT", "Key.TextFree"},
      {"GET_TEXT", "Key.PopupRewardAds.TextGet"},
      {"HOW_TO_PLAY", "Popup.TextHowToPlay"},
      {"RATE_EMAIL_SUPPORT", "Rate.email"},
      {"RATE_MAIL_SUBJECT", "Rate.mailSubject"},
      {"RATE_MAIL_BODY", "Rate.mailBody"},
      {"LINK_POLICY", "Key.linkPolicy"},
      {"DAILY_REWARD_BODY", "Key.DailyRewardBody"},
      {"DAILY_REWARD_BODY_2", "Key.DailyRewardBody2"},
      {"BUILD_DONE_ITEM_HOUSE_REWARD_BODY", "Key.HouseStepAdded.Content"},
      {"SHARE_GAME_CONTENT", "Key.ShareGame.Content"},
      {"SHARE_GAME_SUBJECT", "Key.ShareGame.Subject"},
      {"SHARE_GAME_TITLE", "Key.ShareGame.Title"},
      {"TEXT_TITLE_EXTRA_POPUP", "Key.TextBonusWord"},
      {"TEXT_TITLE_EXTRA_AND_MAIN_WORD_POPUP", "Key.TextTitleAllWord"},
      {"TEXT_LOADING", "Key.LoadingText"},
      {"TEXT_CONTENT_REPORT", "Key.Report.Content"},
      {"TEXT_TIPS_HEADER_LINE", "Key.TipsHeaderLine"},
      {"TEXT_LEVEL_ALL_COMPLETE", "Key.AllComplete.TextLevel"},
      {"TEXT_SHOW_TIPS_AUTO", "Key.PopupTips.ShowTips"},
      {"TEXT_HIDE_TIPS_AUTO", "Key.PopupTips.HideTips"},
      {"TEXT_POPUP_EVENT_CONTENT", "Key.PopupEvent.Content"},
      {"TEXT_POPUP_GIVE_REWARD_CONTENT", "Key.PopupGiveReward.Content1"},
      {"TEXT_POPUP_GIVE_REWARD_CONTENT_V2", "Key.PopupGiveRewardLevel13V2.Content1"},
      {"TEXT_POPUP_GIVE_REWARD_CONTENT2", "Key.PopupGiveReward.Content2"},
      {"TEXT_POPUP_GIVE_REWARD_CONTENT2_V2", "Key.PopupGiveRewardLevel13V2.Content2"},
      {"TEXT_POPUP_INTRO_QUEST1_CONTENT", "Key.MiniQuest1Intro.Content1"},
      {"TEXT_POPUP_COMPLETE_QUEST1_CONTENT", "Key.MiniQuest1Complete.Content"},
      {"TEXT_POPUP_COMPLETE_QUEST2_CONTENT", "Key.MiniQuest2Complete.Content"},
      {"TEXT_POPUP_COMPLETE_QUEST4_CONTENT", "Key.MiniQuest4Complete.Content"},
      {"TEXT_BONUS_PURCHASE_CONTENT", "Key.PopupBonusWordPurchase.ContentV1Test"},
      {"TEXT_BONUS_PURCHASE_CONTENT_FULL", "Key.PopupBonusWordPurchase.ContentFullV1Test"},
      {"TEXT_DAILY_CONTENT", "Key.DailyGame.Content"},
      {"TEXT_DAILY_CONTENT_NOT_REACH_LEVEL_30", "Key.DailyGame.ContentNotReachLevel30"},
      {"TEXT_DAILY_CONTENT_LOSE_POPUP", "Key.DailyGame.LoseContent"},
      {"TEXT_DAILY_POPUP_QUIT", "Key.DailyGame.PopupWhenQuit"},
      {"TEXT_DAILY_POPUP_QUIT_BUTTON_OK", "Key.DailyGame.PopupWhenQuit.ButtonQuit"},
      {"TEXT_DAILY_POPUP_QUIT_BUTTON_CANCEL", "Key.DailyGame.PopupWhenQuit.ButtonStay"},
      {"TEXT_DAILY_POPUP_WHEN_COMPLETE", "Key.DailyGame.PopupWhenCompleted"},
      {"TEXT_PopupBonusWordV2_Claim", "Key.PopupBonusWordV2.Claim"},
      {"TEXT_QUEST_WAITING_OPEN_CONTENT", "Key.QuestWaitingOpen.textContent"},
      {"TEXT_QUEST_WAITING_OPEN_BUTTON", "Key.QuestWaitingOpen.textButtonOk"},
      {"TEXT_REWARDING_POPUP_EFFECT", "Key.RewardingLevelEffect.content"},
      {"TEXT_REWARDING_POPUP_EFFECT_COIN", "Key.RewardingLevelEffect.content_coin"},
      {"TEXT_REWARDING_POPUP_EFFECT_RANDOM", "Key.RewardingLevelEffect.content_random"},
      {"TEXT_REWARDING_POPUP_EFFECT_TARGET", "Key.RewardingLevelEffect.content_target"},
      {"TEXT_STEP_HOUSE_BUILDING", "Key.TextStepHouseBuild"},
      {"TEXT_RANK_UNLOCK_AT_LEVEL", "Key.RankPopup.ContentUnlockAtLevel"},
      {"TEXT_RANK_NOT_INTERNET", "Key.RankPopup.NoInternet"},
      {"TEXT_GIFT_AVATAR_TYPE_CONTENT", "Key.GiftAvatarPopup.ContentLock"},
      {"Text_IdleEventReward", "Key.IdleEventReward"},
      {"Text_FirstChallengeAtLevel", "Key.FirstChallengeAtLevel"},
      {"Text_StandardAvatarReward", "Key.StandardAvatarReward"},
      {"Key_PopupEvent_EndGameCongratulation", "Key.PopupEvent.EndGameCongratulation"},
      {"Key_PopupEvent_EndGameCongratulationThursdayPartial", "Key.PopupEvent.EndGameCongratulationThursdayPartial"},
      {"Key_WeeklyRankingCompleteRank", "Key.WeeklyRankingComplete.Rank"},
      {"Key_TitleIntroWeeklyRanking", "Key.WeeklyRanking.Title"},
      {"Key_WeeklyRankingTitleNotActive", "Key.WeeklyRanking.TitleNotActive"},
      {"Key_WeeklyRankingDateStartNew", "Key.WeeklyRanking.DateStartNew"},
      {"Key_WeeklyRankingContent", "Key.WeeklyRanking.Content"},
      {"Key_NewModeQuote_ShowAllLevel", "Key_NewModeQuote_ShowAllLevel"},
      {"Key_NewModeQuote_ShowCollection", "Key_NewModeQuote_ShowCollection"},
      {"Key_NextEventPopup_Content", "Key.NextEventPopup.Content"},
      {"Key_PopupEventMonday_Content", "Key.PopupEventMonday.Content"},
      {"Key_PopupEventMidWeek_Content", "Key.PopupEventMidWeek.Content"},
      {"keyNotificationDefaultTitle", "Key.defaultTitle"},
  };
  return keys;
}

std::string LanguagesManager::CORRECT_TEXT() {
  // Range yields 0 to 7 and the added one makes the key number 1 to 8, so a draw of 4 reads
  // "Key.CorrectText5". Two reads can differ; keep the returned string if the same praise is
  // needed twice.
  return Text("Key.CorrectText" + std::to_string(engine::Random::Range(0, 8) + 1));
}

std::string LanguagesManager::QUEST_CONTENT() {
  // The active quest is asked for on each read. Kinds count from 0 but keys from 1, so kind 2
  // reads "Key.Quest3Popup.Content". A value outside 0 to 3 gives an empty text instead of a key
  // built from it.
  const int type = MiniQuestButton::CurrentTypeQuestActive();
  if (type < 0 || type > 3) return "";
  return Text("Key.Quest" + std::to_string(type + 1) + "Popup.Content");
}

// Relies on GetTitleQuest for the range check, so title and content are both empty when the active
// kind is outside 0 to 3.
std::string LanguagesManager::QUEST_TITLE() { return GetTitleQuest(MiniQuestButton::CurrentTypeQuestActive()); }

std::string LanguagesManager::GetTitleQuest(int typeQuest) {
  if (typeQuest < 0 || typeQuest > 3) return "";
  return Text("Key.Quest" + std::to_string(typeQuest + 1) + "Popup.Title");
}

std::string LanguagesManager::GetNameGroupAvatar(std::string_view groupMemberName) {
  // The view is copied into a std::string for the concatenation. The name becomes part of the key
  // unchanged, so renaming a group also requires a matching key in the sheet.
  return Text("Key." + std::string(groupMemberName));
}

std::string LanguagesManager::GetContentAvatarOldNew(bool isUnlock) {
  return Text(isUnlock ? "Key.PopupGetRewardQuest.TextAvatarOld" : "Key.PopupGetRewardQuest.TextAvatarNew");
}

std::string LanguagesManager::GetContentIntroCharacter(bool) { return Text("Key.IntroCharacter.ContentV2"); }

std::string LanguagesManager::GetTextTitleWeekend() {
  // The quote-mode key is spelled with underscores where most others use dots; keys are exact
  // strings, so the spelling must stay as it is.
  return Text(MyRemoteConfigGame::TestChangeGameToModeQuote.IsModeB() ? "Key_NewModeQuoteHome_Title"
                                                                       : "Key.PopupEventWeekend.Title");
}

std::string LanguagesManager::GetContentIntroWeeklyRanking(bool isStartIntro) {
  return Text(isStartIntro ? "Key.WeeklyRanking.IntroStartContent" : "Key.WeeklyRanking.IntroEndContent");
}

std::string LanguagesManager::GetButtonIntroWeeklyRanking(bool isStartIntro) {
  return Text(isStartIntro ? "Key.WeeklyRanking.IntroStartButton" : "Key.WeeklyRanking.IntroEndButton");
}

std::string LanguagesManager::GetTextTips(int index) {
  if (index < 0) return "";
  // The index goes into the key without a shift, unlike the quest kinds: index 3 reads
  // "Key.Tipp.No3".
  return Text("Key.Tipp.No" + std::to_string(index));
}

std::string LanguagesManager::GetTittleEventTueday(ETypePopupEvent type) {
  // Just the completed event has a title of its own; the other popup kinds share the general one.
  return Text(type == ETypePopupEvent::COMPLETE_REWARD ? "Key.PopupEventTuesdayComplete.Title"
                                                       : "Key.PopupEventTuesday.Title");
}

std::string LanguagesManager::GetContentEventTueday(ETypePopupEvent type) {
  switch (type) {
    case ETypePopupEvent::COMPLETE_REWARD: return Text("Key.PopupEventTuesdayComplete.TextContent");
    case ETypePopupEvent::HOME_COMPLETE: return Text("Key.PopupEventTuesday.HomeComplete");
    // Kinds without their own case, including any added to the enum later, get the general event
    // text.
    default: return Text("Key.PopupEventTuesday.Content");
  }
}

std::string LanguagesManager::GetButtonEventTueday(ETypePopupEvent type) {
  // The 1000 is a literal in this call, not read from the event's reward, so it has to be changed
  // by hand if the reward changes. The weekend button asks EventWeekendPopup for its amount
  // instead.
  if (type == ETypePopupEvent::COMPLETE_REWARD) return Text("Key.PopupEventTuesday.TextButtonReward", {"1000"});
  return Text("Key.PopupEventTuesday.TextButton");
}

std::string LanguagesManager::GetTittleEventWeekend(ETypePopupEvent type) {
  // Depends on the popup kind alone; the quote-mode switch is handled in GetTextTitleWeekend, not
  // here.
  return Text(type == ETypePopupEvent::COMPLETE_REWARD ? "Key.PopupEventWeekendComplete.Title"
                                                       : "Key.PopupEventWeekend.Title");
}

std::string LanguagesManager::GetContentEventWeekend(ETypePopupEvent type, int countQuotes) {
  // Checked before the kind, so in mode B both `type` and `countQuotes` are ignored.
  if (MyRemoteConfigGame::TestChangeGameToModeQuote.IsModeB()) return "";
  switch (type) {
    case ETypePopupEvent::COMPLETE_REWARD:
      // The count is part of the key, not an argument: 3 quotes read
      // "Key.PopupEventWeekendComplete.TextContent3". Each count that can occur needs its own
      // entry in the sheet.
      return Text("Key.PopupEventWeekendComplete.TextContent" + std::to_string(countQuotes));
    case ETypePopupEvent::HOME_COMPLETE: return Text("Key.PopupEventWeekend.HomeComplete");
    default: return Text("Key.PopupEventWeekend.Content");
  }
}

std::string LanguagesManager::GetButtonEventWeekend(ETypePopupEvent type) {
  // The plus sign is added in code, in front of the translated text, so translations should not
  // contain one of their own. The coin amount fills "{0}".
  if (type == ETypePopupEvent::COMPLETE_REWARD)
    return "+" + Text("Key.PopupEventWeekend.TextButtonReward", {std::to_string(EventWeekendPopup::coinReward())});
  return Text("Key.PopupEventWeekend.TextButton");
}

std::string LanguagesManager::GetTextCountEventWeekend(int countQuotes) {
  // Here the count is an argument for "{0}", so one sheet entry serves any number.
  return Text("Key.PopupEventWeekend.CountQuotes", {std::to_string(countQuotes)});
}

LanguagesManager::Notification LanguagesManager::GetNotificationQuit() {
  // Titles and bodies are matched by position: index 1 pairs the default title with "Quit.2".
  return Pick({"Quit.1.Title", kDefaultTitle, "Quit.3.Title"}, {"Quit.1", "Quit.2", "Quit.3"});
}

LanguagesManager::Notification LanguagesManager::GetNotificationQuitSuggestion() {
  return Pick({"QuitSuggestion.1.Title", "QuitSuggestion.2.Title"}, {"QuitSuggestion.1", "QuitSuggestion.2"});
}

LanguagesManager::Notification LanguagesManager::GetNotificationQuitFullWord() {
  return Pick({"QuitFullWord.1.Title", "QuitFullWord.2.Title", kDefaultTitle},
              {"QuitFullWord.1", "QuitFullWord.2", "QuitFullWord.3"});
}

LanguagesManager::Notification LanguagesManager::GetNotificationIdleEventOpen() {
  // The last two bodies share the default title, so the lists stay equally long as Pick requires.
  return Pick({"IdleEventOpen.1.Title", "IdleEventOpen.2.Title", kDefaultTitle, kDefaultTitle},
              {"IdleEventOpen.1", "IdleEventOpen.2", "IdleEventOpen.3", "IdleEventOpen.4"});
}

LanguagesManager::Notification LanguagesManager::GetNotificationEndedChallenge() {
  // With a single pair the draw can give just index 0, so the result changes with the language
  // alone.
  return Pick({"EndedChallenge.1.Title"}, {"EndedChallenge.1"});
}

LanguagesManager::Notification LanguagesManager::GetNotificationOngoingChallenge() {
  return Pick({kDefaultTitle}, {"OngoingChallenge.1"});
}

}  // namespace Quillo
