/*
 * Works on two lists: the registered dialogs and the stack of open ones. Show looks an id up in
 * the first, pushes the popup on the second and passes the data and callback to the popup itself.
 * An entry leaves the stack when OnPopupHiding is called, or when CloseActivePopup finds that its
 * popup is gone. Placeholders go through the same Register path as other dialogs, so they open and
 * close alike.
 */
#include "game/framework/PopupManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/framework/PlaceholderPopup.h"

namespace Vesk {

void PopupManager::Awake() {
  SingletonComponent::Awake();
  // Splits initialization with Register: entries already in the list get it from the loop below,
  // and those registered later get it as they are added.
  awoken_ = true;
  for (PopupInfo& info : popupInfos)
    if (Popup* p = info.popup.Get()) p->Initialize();
  isInitialized = true;
}

void PopupManager::Show(const std::string& id, const ValueList& inData, PopupClosed popupClosed) {
  Popup* popup = GetPopupById(id);
  if (!popup) {
    engine::Log::Error("[PopupController] Popup with id " + id + " does not exist");
    return;
  }
  // Pushed before the popup's own Show, so a popup that hides while it is still opening already
  // has an entry for OnPopupHiding to remove.
  activePopups.push_back(popup);
  popup->Show(inData, std::move(popupClosed));
}

bool PopupManager::CloseActivePopup() {
  // A popup destroyed without hiding leaves a null reference behind. Dropping these first means
  // the top entry can be dereferenced below.
  std::erase_if(activePopups, [](const engine::UiRef<Popup>& p) { return !p.Get(); });
  if (activePopups.empty()) return false;
  Popup* top = activePopups.back().Get();
  // The entry is not removed here; that is left to OnPopupHiding. A popup that refuses the back
  // key stays open and still uses up the press.
  if (top->canAndroidBackClosePopup) top->Hide(true, {});
  return true;
}

void PopupManager::OnPopupHiding(Popup* popup) {
  for (auto it = activePopups.rbegin(); it != activePopups.rend(); ++it)
    if (it->Get() == popup) {
      // A reverse iterator's base() is one element further on, so the next one's base() is the
      // matched element itself. With [A, B, A] and A hiding, index 2 is erased and [A, B] remains.
      // The erase invalidates the iterators, hence the immediate return.
      activePopups.erase(std::next(it).base());
      return;
    }
}

Popup* PopupManager::GetPopupById(const std::string& id) const {
  for (const PopupInfo& info : popupInfos)
    if (info.popupId == id) return info.popup.Get();
  return nullptr;
}

void PopupManager::Register(const std::string& id, Popup* popup) {
  if (!popup) return;
  popupInfos.push_back({id, popup});
  if (awoken_) popup->Initialize();
}

PlaceholderPopup* PopupManager::RegisterPlaceholder(const std::string& id, PopupResult result,
                                                    engine::Object* parent) {
  PlaceholderPopup* p = PlaceholderPopup::Build(parent ? parent : Owner(), id, std::move(result));
  Register(id, p);
  return p;
}

int PopupManager::RegisterMissingPlaceholders(engine::Object* parent) {
  int added = 0;
  for (const std::string& id : KnownPopupIds()) {
    // Since lookup takes the first match, real dialogs must be registered before this runs; one
    // added later under the same id would stay hidden behind its placeholder.
    if (GetPopupById(id)) continue;
    PopupResult result;
    // Other ids keep the default result: not cancelled, with an empty list.
    if (id == "EndGamePopup") result.outData = {Value("play_next")};
    RegisterPlaceholder(id, std::move(result), parent);
    ++added;
  }
  return added;
}

const std::vector<std::string>& PopupManager::KnownPopupIds() {
  // Built once, on the first call. Ids are compared by exact text, so an unusual spelling such as
  // "poupAskHint" has to stay the same as the one used to open the popup.
  static const std::vector<std::string> ids = {
      "EndGamePopup", "RewardLevelPopup", "AllLevelComplete",
      "ExtraWordPopup", "DictionaryPopup", "CoinReward222WordPopup", "RewardCoinBonusWordNew",
      "RewardCoinBonusWordNewV2", "RewardCoinBonusWordV2Purchase", "AskViewAdsToGetCoinPopup",
      "not_enough_coins", "poupAskHint", "poupAskHintTarget", "PromotionPopupVerB",
      "CoinRewardSpecialPopup1",
      "TipsPopup", "AllTipsPopup", "IntroShufflePopup", "IntroCharacterPopup",
      "IntroRewardButtonInGamePopup", "IntroBonusWordPopup", "IntroDictionaryWordPopup",
      "poupIntroHint", "poupIntroHintTarget",
      "TwoOptionPopup", "OneOptionOKPopup", "NoInternet",
      "PrepareEventPopup", "popupEventThursday", "EventCompletePopup", "EventMondayPopup",
      "EventMondayCompletePopup", "EventTuesdayPopup", "EventMidWeekPopup",
      "EventMidWeekCompletePopup", "EventWeekendPopup",
      "DailyEventGamePopup", "DailyEventGameWinPopup", "DailyEventGameLosePopup",
      "DailyPopupWhenCompleted", "IntroDailyGamePopup",
      "MiniQuest1Popup", "MiniQuest1EndPopup", "QuestCompletePopup", "IntroMiniQuestPopup1",
      "IntroMiniQuestPopup2", "IntroMiniQuestPopup3",
      "RankingPopup", "WeeklyRanking", "WeeklyRankingEndPopup",
      "NewHousePopup", "BeforeOrAfterBuildHouseLevelPopup", "RewardBuilDoneItemHousePopup",
      "CollectionPopup",
      "ProfilePopup", "GiftAvatarByTypePopup",
      "DailyReward", "reward_ad_granted", "SpinPopup",
      "LoadAdsError",
      "store", "product_purchased"};
  return ids;
}

}  // namespace Vesk
