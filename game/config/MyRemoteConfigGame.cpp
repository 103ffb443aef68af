/*
 * Keeps each A/B value in static storage and fills it from one table that pairs a name and an
 * address with a mode and a description. Build turns one row into one finished value and writes it
 * through that address, so readers of the statics see a change as soon as the row is rebuilt. The
 * first pass runs during static initialisation and uses no remote data. Later the component waits
 * for the services, registers the defaults, starts a fetch, and repeats the pass with remote
 * reading switched on when the fetch-complete signal arrives. Defaults must be registered before
 * that second pass, because they stand in for parameters the server did not send.
 */
#include "game/config/MyRemoteConfigGame.h"

#include "engine/core/Log.h"
#include "game/config/MyRemoteConfigManager.h"
#include "game/services/ServicesCore.h"

namespace Quillo {

// Defined here, before the start-up build below, so they are constructed first.
DataCommonConfig MyRemoteConfigGame::TestBonusFoundVer5;
// A row with a fixed mode ends up the same before and after a fetch: this one has mode 0, so both
// the start-up pass and RebuildAll assign Fixed(0, description). Changing such a value means
// changing its row in the table; a server parameter of the same name has no effect on it.
DataCommonConfig MyRemoteConfigGame::TestChangeGameToModeQuote;
DataCommonConfig MyRemoteConfigGame::TestRemoveFailPopup;
DataCommonConfig MyRemoteConfigGame::TestEventNextDay;
DataCommonConfig MyRemoteConfigGame::ChangeImageIntroCharaterPopup;
DataCommonConfig MyRemoteConfigGame::TestDailyGameNewMode;
DataCommonConfig MyRemoteConfigGame::TestFullAdsRuleVer3;
DataCommonConfig MyRemoteConfigGame::FreeRewardAds2Time;
DataCommonConfig MyRemoteConfigGame::TestIncreaseStepBuildingHouse;
DataCommonConfig MyRemoteConfigGame::LevelToShowButtonRewardAds;
DataCommonConfig MyRemoteConfigGame::LevelToShowIconChallenge;
DataCommonConfig MyRemoteConfigGame::RewardCoinEachMainWordFoundVersion3;
DataCommonConfig MyRemoteConfigGame::TestDailyRewardPopupVer2;
DataCommonConfig MyRemoteConfigGame::RewardCoinEachMainWordFoundV2;
DataCommonConfig MyRemoteConfigGame::TestStepBuildHouse;
DataCommonConfig MyRemoteConfigGame::NotUseThumbnailHouse;
DataCommonConfig MyRemoteConfigGame::TestFullAdsRuleVer2;
DataCommonConfig MyRemoteConfigGame::RewardCoinEachMainWordFound;
DataCommonConfig MyRemoteConfigGame::TestEventReachLevelToStart;
DataCommonConfig MyRemoteConfigGame::TestReduceShowAdWhenSwitchApp;
DataCommonConfig MyRemoteConfigGame::TestPopupIntroBuildHouse;
DataCommonConfig MyRemoteConfigGame::ShowPromotionPopupVer2;
DataCommonConfig MyRemoteConfigGame::NextLevelAfterClosePopupEndGame;
DataCommonConfig MyRemoteConfigGame::ChangeLevelShowRateFirstTime;
DataCommonConfig MyRemoteConfigGame::RewardCoinEachBuildDoneItemHouse;
DataCommonConfig MyRemoteConfigGame::IncreaseSizeSelectWord;
DataCommonConfig MyRemoteConfigGame::ShowEffectWhenEndGame;
DataCommonConfig MyRemoteConfigGame::ChangeOrderChallenge3MiniGame;
DataCommonConfig MyRemoteConfigGame::ShowCoinBelowIconBonusWord;
DataCommonConfig MyRemoteConfigGame::ShowAdsWhenStartGame;
DataCommonConfig MyRemoteConfigGame::BonusWordV2ShowCoinRewardOnButton;
DataCommonConfig MyRemoteConfigGame::RewardWhenFound222Word;
DataCommonConfig MyRemoteConfigGame::NewRatePopupV2;
DataCommonConfig MyRemoteConfigGame::TimeAddDailyReward;
DataCommonConfig MyRemoteConfigGame::UseTagAngebotRedColor;
DataCommonConfig MyRemoteConfigGame::MaxTimeToFoundOneWord;
DataCommonConfig MyRemoteConfigGame::ReduceTimeForQuest;
DataCommonConfig MyRemoteConfigGame::UsePromotionPopup;
DataCommonConfig MyRemoteConfigGame::PriceToHint;
DataCommonConfig MyRemoteConfigGame::PurchaseToGetCoinBonusWord;
DataCommonConfig MyRemoteConfigGame::RewardCoinWhenFoundWordV2;
// One of the rows marked kRemote. It starts from GetDataDefault and is replaced by GetData, under
// the key "UseTagAngebotAtCoinContainer", each time RebuildAll runs.
DataCommonConfig MyRemoteConfigGame::UseTagAngebotAtCoinContainer;
DataCommonConfig MyRemoteConfigGame::RewardCoinAtLevel13V2;
DataCommonConfig MyRemoteConfigGame::UseAnotherExtraWordFile;
DataCommonConfig MyRemoteConfigGame::UseAdsWhenSwitchApp;
DataCommonConfig MyRemoteConfigGame::NewPopupExtraBonusV2;
DataCommonConfig MyRemoteConfigGame::ChangeTimeToShowAds;
DataCommonConfig MyRemoteConfigGame::UseEndGamePopopAndNextLevel;
DataCommonConfig MyRemoteConfigGame::AskWatchVideoAdsWhenNotEnoughMoneyHint;
DataCommonConfig MyRemoteConfigGame::ShowPopupIntroWatchVideoToGetReward;
DataCommonConfig MyRemoteConfigGame::CoinRewardWhenWatchAds;
DataCommonConfig MyRemoteConfigGame::UseShowNewVersionTips;
DataCommonConfig MyRemoteConfigGame::NotUseEndGamePopop;
DataCommonConfig MyRemoteConfigGame::ShowTextIntroShuffleButton;
DataCommonConfig MyRemoteConfigGame::ShowTextIntroShop;
DataCommonConfig MyRemoteConfigGame::ButtonRewardAdsInGameShowTextFree;
DataCommonConfig MyRemoteConfigGame::FirstTimeToShowAdsByLevel;
DataCommonConfig MyRemoteConfigGame::UseShowEffectForButtonHintAfter45Second;
DataCommonConfig MyRemoteConfigGame::UseGiveCoinWhenUserReachLevel13;
DataCommonConfig MyRemoteConfigGame::UseTextPopuRate;
DataCommonConfig MyRemoteConfigGame::UseLineAtTutorial;
DataCommonConfig MyRemoteConfigGame::UseTextUnderButtonBuildHouse;
DataCommonConfig MyRemoteConfigGame::UseHintAutoWhenLongTimeNotFoundWord;
DataCommonConfig MyRemoteConfigGame::UseHintImediateWhenClick;
// The table fixes this at mode 0, and Fixed receives no key, so the isUseHintRandomWord entry in
// the default configuration JSON does not reach this value.
DataCommonConfig MyRemoteConfigGame::UseHintRandomWord;
// Has a type of its own, with a GetData of its own, so Build handles it in a separate branch.
// Assigning through the table's base pointer would leave isUseEventTestLevel15 untouched.
DataUseGroupLevelConfig MyRemoteConfigGame::UseGroupLevelA;
DataCommonConfig MyRemoteConfigGame::ShowTipsWhenPlayGame;
DataCommonConfig MyRemoteConfigGame::ButtonShuffleAtCenter;
DataCommonConfig MyRemoteConfigGame::ShowTextGetAtRewardAdsPopup;
DataCommonConfig MyRemoteConfigGame::IconRewardAdsBigger;
// Also a derived type: the coin amounts are not part of the base value, so Build assigns the whole
// object by name instead of going through the table's pointer.
DataCoinRewardConfig MyRemoteConfigGame::CoinRewardPerWord;

namespace {

using G = MyRemoteConfigGame;
// Lies outside the two real modes 0 and 1, so it can mark a row without clashing with either. It
// is a marker for Build and AllValues and is not meant to be stored as an indexMode.
constexpr int kRemote = -1;

// One line of the table. The pointer has the base type so that values of different types fit in
// one list, but an assignment through it copies only the base part. A new value with a derived
// type therefore needs its own branch in Build.
struct Row {
  // For a remote row this is also the key asked of the service, so renaming it changes which
  // server parameter is read. AllValues hands the same text out as a view, which works because
  // string literals live as long as the program.
  const char* name;
  // Not owned. It points at one of the static members defined above, whose address stays the same
  // for the whole run while its content is replaced on each build.
  DataCommonConfig* value;
  int mode;  // 0 = A, 1 = B, kRemote = from the remote configuration (key = name)
  const char* description;
};

// The one table of A/B values: name, mode in force, and the test's description.
const std::vector<Row>& Rows() {
  // Built on the first call, which comes from the start-up build, and then kept. Being local to
  // the function, it is ready whenever Build's callers ask for it, whatever the order of the other
  // definitions. A new value needs three matching places: the declaration in the class, the
  // definition above and a row here; without the row it keeps its constructed state and is absent
  // from AllValues.
  static const std::vector<Row> rows = {
      {"TestBonusFoundVer5", &G::TestBonusFoundVer5, kRemote, "finding bonus words"},
      {"TestChangeGameToModeQuote", &G::TestChangeGameToModeQuote, 0, "new game mechanic"},
      {"TestRemoveFailPopup", &G::TestRemoveFailPopup, 1, "failure popup at the end of events"},
      {"TestEventNextDay", &G::TestEventNextDay, 0, "announcing the next weekday event in advance"},
      {"ChangeImageIntroCharaterPopup", &G::ChangeImageIntroCharaterPopup, 1, "replace the picture of Marlo's face with the dog Toffel"},
      {"TestDailyGameNewMode", &G::TestDailyGameNewMode, 1, "the new daily-game mode"},
      {"TestFullAdsRuleVer3", &G::TestFullAdsRuleVer3, 1, "full-screen ad rules, version 3"},
      {"FreeRewardAds2Time", &G::FreeRewardAds2Time, 0, "rewarded ads"},
      {"TestIncreaseStepBuildingHouse", &G::TestIncreaseStepBuildingHouse, 0, "building step 1 in house 1"},
      {"LevelToShowButtonRewardAds", &G::LevelToShowButtonRewardAds, 1, "introducing the rewarded-ads feature"},
      {"LevelToShowIconChallenge", &G::LevelToShowIconChallenge, 0, "showing the challenge icon"},
      {"RewardCoinEachMainWordFoundVersion3", &G::RewardCoinEachMainWordFoundVersion3, 1, "coins for each word found, version 3"},
      {"TestDailyRewardPopupVer2", &G::TestDailyRewardPopupVer2, 1, "receiving the daily reward"},
      {"RewardCoinEachMainWordFoundV2", &G::RewardCoinEachMainWordFoundV2, 1, "coins for each word found, version 2"},
      {"TestStepBuildHouse", &G::TestStepBuildHouse, 1, "house-building steps"},
      {"NotUseThumbnailHouse", &G::NotUseThumbnailHouse, 1, "showing a thumbnail at the house-building step"},
      {"TestFullAdsRuleVer2", &G::TestFullAdsRuleVer2, 0, "full-screen ads"},
      {"RewardCoinEachMainWordFound", &G::RewardCoinEachMainWordFound, 1, "coins for each word found"},
      {"TestEventReachLevelToStart", &G::TestEventReachLevelToStart, 0, "when the first challenge game becomes available"},
      {"TestReduceShowAdWhenSwitchApp", &G::TestReduceShowAdWhenSwitchApp, 0, "full-screen ad when the user switches apps"},
      {"TestPopupIntroBuildHouse", &G::TestPopupIntroBuildHouse, 1, "story lines at the house-building steps"},
      {"ShowPromotionPopupVer2", &G::ShowPromotionPopupVer2, 1, "first display of the promotion banner"},
      {"NextLevelAfterClosePopupEndGame", &G::NextLevelAfterClosePopupEndGame, 0, "after the ending popup go straight to the next level, except where the house asks to be built"},
      {"ChangeLevelShowRateFirstTime", &G::ChangeLevelShowRateFirstTime, 1, "first rating prompt at level 9 vs level 29"},
      {"RewardCoinEachBuildDoneItemHouse", &G::RewardCoinEachBuildDoneItemHouse, 1, "200 coins each time the user builds a house item"},
      {"IncreaseSizeSelectWord", &G::IncreaseSizeSelectWord, 1, "larger letter-connecting area for levels with more than 7 letters, easier to drag"},
      {"ShowEffectWhenEndGame", &G::ShowEffectWhenEndGame, 1, "effects at the end of a level"},
      {"ChangeOrderChallenge3MiniGame", &G::ChangeOrderChallenge3MiniGame, 0, "order of the 3 challenge mini games"},
      {"ShowCoinBelowIconBonusWord", &G::ShowCoinBelowIconBonusWord, 0, "bonus-word coins below the bonus icon"},
      {"ShowAdsWhenStartGame", &G::ShowAdsWhenStartGame, 0, "an ad when a game or daily game starts"},
      {"BonusWordV2ShowCoinRewardOnButton", &G::BonusWordV2ShowCoinRewardOnButton, 1, "show on the ad button the coins won by watching"},
      {"RewardWhenFound222Word", &G::RewardWhenFound222Word, 0, "a gift when 222 main words have been found"},
      {"NewRatePopupV2", &G::NewRatePopupV2, 1, "new-style rating popup"},
      {"TimeAddDailyReward", &G::TimeAddDailyReward, 1, "time added per word found in the daily game"},
      {"UseTagAngebotRedColor", &G::UseTagAngebotRedColor, 0, "purple or red offer tag"},
      {"MaxTimeToFoundOneWord", &G::MaxTimeToFoundOneWord, 0, "maximum time for one word in the daily game"},
      {"ReduceTimeForQuest", &G::ReduceTimeForQuest, 0, "less time for the 3 quests, for difficulty"},
      {"UsePromotionPopup", &G::UsePromotionPopup, 1, "popup offering the ad-free purchase"},
      {"PriceToHint", &G::PriceToHint, 0, "coin price of the hints"},
      {"PurchaseToGetCoinBonusWord", &G::PurchaseToGetCoinBonusWord, 0, "pay to receive the coins of the bonus words found"},
      {"RewardCoinWhenFoundWordV2", &G::RewardCoinWhenFoundWordV2, 1, "coins for special words"},
      {"UseTagAngebotAtCoinContainer", &G::UseTagAngebotAtCoinContainer, kRemote, "offer tag at the coin container"},
      {"RewardCoinAtLevel13V2", &G::RewardCoinAtLevel13V2, 1, "change of the level-13 gift"},
      {"UseAnotherExtraWordFile", &G::UseAnotherExtraWordFile, 1, "another extra-word file"},
      {"UseAdsWhenSwitchApp", &G::UseAdsWhenSwitchApp, 1, "ads when the user switches between apps"},
      {"NewPopupExtraBonusV2", &G::NewPopupExtraBonusV2, 1, "new design of the extra-bonus popup"},
      {"ChangeTimeToShowAds", &G::ChangeTimeToShowAds, 1, "frequency of full-screen ads"},
      {"UseEndGamePopopAndNextLevel", &G::UseEndGamePopopAndNextLevel, 0, "end-game popup and next level on continue"},
      {"AskWatchVideoAdsWhenNotEnoughMoneyHint", &G::AskWatchVideoAdsWhenNotEnoughMoneyHint, 0, "offer a rewarded video when a hint is used without enough coins"},
      {"ShowPopupIntroWatchVideoToGetReward", &G::ShowPopupIntroWatchVideoToGetReward, 1, "popup introducing the reward button"},
      {"CoinRewardWhenWatchAds", &G::CoinRewardWhenWatchAds, 0, "coins for watching a video ad (A +100, B +50 in the description)"},
      {"UseShowNewVersionTips", &G::UseShowNewVersionTips, 0, "tips in the new style at fixed levels"},
      {"NotUseEndGamePopop", &G::NotUseEndGamePopop, 1, "no end-game popup, no coins for the words found"},
      {"ShowTextIntroShuffleButton", &G::ShowTextIntroShuffleButton, 1, "text introducing the shuffle button"},
      {"ShowTextIntroShop", &G::ShowTextIntroShop, 0, "introduction text at the shop"},
      {"ButtonRewardAdsInGameShowTextFree", &G::ButtonRewardAdsInGameShowTextFree, 0, "text \"FREE\" on the rewarded-ad button"},
      {"FirstTimeToShowAdsByLevel", &G::FirstTimeToShowAdsByLevel, 0, "when the first interstitial is shown"},
      {"UseShowEffectForButtonHintAfter45Second", &G::UseShowEffectForButtonHintAfter45Second, 1, "hint button highlight after 45 s or 30 s"},
      {"UseGiveCoinWhenUserReachLevel13", &G::UseGiveCoinWhenUserReachLevel13, 1, "a gift on reaching level 13"},
      {"UseTextPopuRate", &G::UseTextPopuRate, 1, "text of the rating popup"},
      {"UseLineAtTutorial", &G::UseLineAtTutorial, 1, "guide line in the level-1 tutorial"},
      {"UseTextUnderButtonBuildHouse", &G::UseTextUnderButtonBuildHouse, 0, "text under the build button at home"},
      {"UseHintAutoWhenLongTimeNotFoundWord", &G::UseHintAutoWhenLongTimeNotFoundWord, 1, "a hint when the user is stuck too long"},
      {"UseHintImediateWhenClick", &G::UseHintImediateWhenClick, 0, "use a hint at once or ask first when the hint button is pressed"},
      {"UseHintRandomWord", &G::UseHintRandomWord, 0, "word hinted after 60 s: random (true) or shortest (false)"},
      {"UseGroupLevelA", &G::UseGroupLevelA, kRemote, "level list from spreadsheet A or B"},
      {"ShowTipsWhenPlayGame", &G::ShowTipsWhenPlayGame, 1, "tips popup each time a level is played"},
      {"ButtonShuffleAtCenter", &G::ButtonShuffleAtCenter, 0, "shuffle button in the middle of the wheel, hidden while connecting"},
      {"ShowTextGetAtRewardAdsPopup", &G::ShowTextGetAtRewardAdsPopup, 1, "the word GET on the reward-ads popup button, default \"+ 100\""},
      {"IconRewardAdsBigger", &G::IconRewardAdsBigger, 1, "bigger, nicer rewarded-ad button on the game screen"},
      {"CoinRewardPerWord", &G::CoinRewardPerWord, 1, "reward coins per word found"},
  };
  return rows;
}

// Sets one value; `remote` reads the service, otherwise remote values start in mode A.
void Build(const Row& row, bool remote) {
  // The two derived types are picked out by address, and this has to come before the look at
  // row.mode: this row is marked kRemote, so the general branch further down would otherwise take
  // it and copy the base part only. It also means that the mode in this row does not decide how
  // the value is built, only what AllValues reports.
  if (row.value == &G::UseGroupLevelA) {
    // The start-up value: the type's own defaults plus the description. With `remote` set it is
    // discarded and GetData supplies the whole object, including its fallback.
    DataUseGroupLevelConfig v;
    v.description = row.description;
    G::UseGroupLevelA = remote ? DataUseGroupLevelConfig::GetData(row.name, row.description) : v;
  } else if (row.value == &G::CoinRewardPerWord) {
    // Built complete in a local object and assigned once. `remote` plays no part here, so a fetch
    // leaves this value with the same content.
    DataCoinRewardConfig v;
    // Copied as it stands, without passing through Fixed. The row holds 1, so indexMode becomes 1;
    // kRemote in that row would be stored as -1.
    v.indexMode = row.mode;
    v.description = row.description;
    // The amounts are set here and not in the table, because a row has no column for them. They
    // are the same for either mode.
    v.coinRewardPerWord = {10, 5};
    G::CoinRewardPerWord = v;
  } else if (row.mode == kRemote) {
    *row.value = remote ? DataCommonConfig::GetData(row.name, row.description)
                        : DataCommonConfig::GetDataDefault(row.description);
  } else {
    *row.value = DataCommonConfig::Fixed(row.mode, row.description);
  }
}

// The values hold their fixed modes from the start, before any fetch.
[[maybe_unused]] const bool kBuiltAtStart = (G::BuildFixedValues(), true);

}  // namespace

// Walks the table from its last row to its first, so CoinRewardPerWord is built first and the
// remote rows are read as UseGroupLevelA, UseTagAngebotAtCoinContainer and then
// TestBonusFoundVer5. Each step writes only its own row's value. The service must already hold the
// activated values when this is called, since nothing here waits for a fetch.
void MyRemoteConfigGame::RebuildAll() {
  const auto& rows = Rows();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) Build(*it, true);
}

// Called by the start-up initialiser below the table code, before main's work begins. Static
// initialisers in other source files have no fixed order relative to that one, so they should not
// rely on these values. Calling this later puts the remote rows back to mode A until the next
// RebuildAll.
void MyRemoteConfigGame::BuildFixedValues() {
  for (const Row& row : Rows()) Build(row, false);
}

// The list is made once, on the first call, yet stays current: its entries point at the statics,
// so a caller that keeps the reference sees the new modes after a rebuild.
const std::vector<ConfigEntry>& MyRemoteConfigGame::AllValues() {
  static const std::vector<ConfigEntry> entries = [] {
    std::vector<ConfigEntry> out;
    // The remote flag comes from the row's marker, not from where the present content came from:
    // it is true for a remote row even while that row still holds its fallback.
    for (const Row& row : Rows()) out.push_back({row.name, row.value, row.mode == kRemote});
    return out;
  }();
  return entries;
}

// Both handlers are connected before any fetch this component starts, because the fetch is started
// from the first of them. They capture `this`, so the connections must not outlast the component;
// keeping them in members lets OnDisable cut them.
void MyRemoteConfigGame::OnEnable() {
  servicesReady_ = ServicesCore::OnServicesInitSuccess.Connect(LifeWatch(), [this] { OnServicesReady(); });
  fetchComplete_ =
      MyRemoteConfigManager::OnFetchComplete.Connect(LifeWatch(), [this] { OnRemoteConfigFetchComplete(); });
}

// A fetch already under way is not cancelled. It can still finish and activate new values in the
// service, but this component no longer rebuilds, so the statics keep their former content until
// RebuildAll runs again.
void MyRemoteConfigGame::OnDisable() {
  servicesReady_.Disconnect();
  fetchComplete_.Disconnect();
}

// Order matters: the defaults go in first, so that a fetch that fails still leaves something for
// the rebuild to read. The completion signal is posted through the dispatcher, so the rebuild does
// not run inside the Featch call.
void MyRemoteConfigGame::OnServicesReady() {
  engine::Log::Info("Services initialized, setting up the remote config");
  MyRemoteConfigManager::RegisterDefaults(MyRemoteConfigManager::GetDefaultConfig());
  MyRemoteConfigManager::Featch();
}

// Also runs after a failed or cancelled fetch, since the manager raises the signal in those cases
// too. The rebuild then reads whatever the service still has: values activated earlier, the cached
// ones or the registered defaults.
void MyRemoteConfigGame::OnRemoteConfigFetchComplete() {
  engine::Log::Info("OnRemoteConfigFetchComplete Success!");
  RebuildAll();
}

}  // namespace Quillo
