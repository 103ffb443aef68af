/*
 * Counts bonus words in the stored preferences, keeps the on-screen display in step and opens the
 * payout popup that can reset the count. A counted word raises the stored number up to a cap, then
 * refreshes labels and badges; reaching the cap also asks for the speech bubble. Counter and
 * bubble record are static and shared, while labels, effects and the shake belong to one
 * component. The number must be stored before the display is refreshed, because the full state is
 * read back from the preferences.
 */
#include "game/puzzle/words/ExtraWords.h"

#include <memory>
#include <optional>

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/events/MiniQuestButton.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/controller/LevelSaveData.h"
#include "game/services/GameAnalytics.h"
#include "game/ui/popups/RewardCoinBonusWordV2Purchase.h"

namespace Quillo {

ENGINE_JSON_RECORD(ExtraWordsBubble, isNeedShow, CountTimeShow)

namespace {
using G = MyRemoteConfigGame;
constexpr const char* kFullText = "VOLL";
constexpr int kCoinsPerWord = 5;

// Holds the one shared bubble record. An empty slot means it has not been read yet; ReloadBubble
// empties it so the next Bubble() call reads the preferences again.
std::optional<ExtraWordsBubble>& BubbleSlot() {
  static std::optional<ExtraWordsBubble> bubble;
  return bubble;
}

// The lastCompletedLevelNumber hook wins over the controller when set. With neither, the result is
// 0, which hides the display outside the daily game.
int LastCompletedLevel() {
  if (ExtraWords::lastCompletedLevelNumber) return ExtraWords::lastCompletedLevelNumber();
  GameController* gc = GameController::Instance();
  return gc ? gc->LastCompletedLevelNumber : 0;
}

void SetText(engine::Text* label, const std::string& text) {
  if (label) label->SetText(text);
}
void SetActive(engine::Object* obj, bool active) {
  if (obj) obj->SetActive(active);
}
}  // namespace

int ExtraWords::CountExtra() { return engine::Prefs::Current().GetInt(kKeyCountExtra, 0); }

void ExtraWords::SetCountExtra(int count) {
  auto& prefs = engine::Prefs::Current();
  prefs.SetInt(kKeyCountExtra, count);
  prefs.Flush();
}

int ExtraWords::maxCoinGetBonusWord() { return G::TestBonusFoundVer5.IsModeB() ? 50 : 100; }

// The cap follows the configured payout popup, so it can drop below a count stored earlier. That
// is why fullness is tested with >= and not ==.
int ExtraWords::maxCountExtra() {
  // The bought jar holds more words than the watched payout, so its bar can fill.
  if (PayoutPopupId() == RewardCoinBonusWordV2Purchase::kPopupId) return RewardCoinBonusWordV2Purchase::MaxBonusWord;
  // 100 coins give a cap of 20 words, 50 coins a cap of 10.
  return maxCoinGetBonusWord() / kCoinsPerWord;
}

bool ExtraWords::IsFoundAWordExtra() { return engine::Prefs::Current().GetInt(kKeyFoundAWordExtra, 0) == 1; }

void ExtraWords::SetIsFoundAWordExtra(bool found) {
  auto& prefs = engine::Prefs::Current();
  prefs.SetInt(kKeyFoundAWordExtra, found ? 1 : 0);
  prefs.Flush();
}

// Loads the record on first use. The reference points into the shared slot, so it must not be kept
// across ReloadBubble.
ExtraWordsBubble& ExtraWords::Bubble() {
  auto& slot = BubbleSlot();
  if (slot) return *slot;
  // Filled with defaults first, so text that cannot be parsed still leaves a usable record. In
  // that case the stored text stays as it is until the next save.
  slot.emplace();
  auto& prefs = engine::Prefs::Current();
  if (prefs.HasKey(kKeyBubble)) {
    ExtraWordsBubble loaded;
    std::string error;
    if (engine::FromJsonText(prefs.GetString(kKeyBubble), loaded, &error))
      *slot = loaded;
    else
      engine::Log::Error("[ExtraWords] Parse Json False " + error);
  } else {
    SaveBubble();
  }
  return *slot;
}

void ExtraWords::SaveBubble() {
  auto& slot = BubbleSlot();
  if (!slot) slot.emplace();
  auto& prefs = engine::Prefs::Current();
  prefs.SetString(kKeyBubble, engine::ToJsonText(*slot));
  prefs.Flush();
}

void ExtraWords::ReloadBubble() { BubbleSlot().reset(); }

// With a cap of 20, the word found at 19 raises the count to 20, asks for the bubble and returns
// true. The next one leaves 20 in place and returns false, but the display is refreshed either
// way.
bool ExtraWords::CountExtraWord() {
  const bool counts = CountExtra() < maxCountExtra();
  if (counts) {
    SetCountExtra(CountExtra() + 1);
    SetNeedShowBubble();
  }
  SetNumExtraWordsFound(CountExtra());
  return counts;
}

// `value` goes to the counter label, while the full state and the coin amount come from the stored
// count.
void ExtraWords::SetNumExtraWordsFound(int value) {
  // The flag is not cleared when the value returns to 0, so the display can stay visible after a
  // payout.
  if (!IsFoundAWordExtra() && value > 0) SetIsFoundAWordExtra(true);
  // In the daily game the display's active state is left as it is.
  if (!GameController::IsDailyGame) {
    const bool visible = G::RewardCoinEachMainWordFoundVersion3.indexMode != 0 && IsFoundAWordExtra() &&
                         LastCompletedLevel() > 0;
    Owner()->SetActive(visible);
  }
  const int count = CountExtra();
  const bool full = count >= maxCountExtra();
  SetText(extraWordsText.Get(), std::to_string(value));
  if (G::ShowCoinBelowIconBonusWord.IsModeB()) {
    SetActive(coinGroup.Get(), true);
    // 7 words show 35 coins. Once full, the cap is used instead of the count, so a higher stored
    // count does not raise the amount.
    SetText(textCoinReward.Get(), std::to_string((full ? maxCountExtra() : count) * kCoinsPerWord));
  } else {
    SetActive(coinGroup.Get(), false);
  }
  SetFullState(full);
}

void ExtraWords::SetFullState(bool full) {
  if (engine::Text* label = extraWordsText.Get()) label->Owner()->SetActive(!full);
  if (engine::Text* label = extraWordsTextFull.Get()) {
    label->SetText(kFullText);
    label->Owner()->SetActive(full);
  }
  SetActive(counterBadge.Get(), !full);
  SetActive(fullBadge.Get(), full);
  engine::Object* anim = coinAnimation.Get();
  if (!anim) return;
  // Read before SetActive, so the pulse starts just on the change to full and repeated refreshes
  // do not restart it.
  const bool wasFull = anim->ActiveSelf();
  anim->SetActive(full);
  if (full && !wasFull) {
    // The full ring breathes until the payout empties the counter.
    engine::Tweens::Kill(anim);
    anim->Transform().SetLocalScale({0.9f, 0.9f});
    engine::Tweens::Scale(anim, 1.08f, 0.7f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
  } else if (!full) {
    // The pulse loops forever, so it has to be killed here.
    engine::Tweens::Kill(anim);
  }
}

// Works on the stored count, so the new count must be saved before this call. Below the cap it
// does nothing.
void ExtraWords::SetNeedShowBubble() {
  if (CountExtra() < maxCountExtra()) return;
  Bubble().isNeedShow = true;
  SaveBubble();
  ShowBubble();
}

void ExtraWords::ShowBubble() {
  ExtraWordsBubble& bubble = Bubble();
  if (!bubble.isCanShowBubble()) return;
  if (engine::Object* anchor = introButtonTemp.Get())
    anchor->Transform().SetWorldPosition(Owner()->Transform().WorldPosition());
  if (engine::Object* popup = popupBubleIntro.Get()) {
    popup->SetActive(true);
    popup->Transform().SetLocalScale({0.2f, 0.2f});
    engine::Tweens::Scale(popup, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
  }
  // Counted and saved even when no bubble object is set.
  ++bubble.CountTimeShow;
  SaveBubble();
}

// Clears the request and hides the bubble, but keeps the number of times it was shown.
void ExtraWords::ResetIsNeedShow() {
  Bubble().isNeedShow = false;
  SaveBubble();
  if (engine::Object* popup = popupBubleIntro.Get()) popup->SetActive(false);
}

void ExtraWords::Shake() {
  if (G::NotUseEndGamePopop.indexMode != 0) return;
  if (!Owner()->ActiveInHierarchy()) return;
  // The resting x is taken just when no shake is running. A restart halfway would otherwise take a
  // shifted x as the rest position and the display would drift.
  if (!shaking_) shakeStartX_ = Owner()->Transform().AnchoredPosition().x;
  shaking_ = true;
  StopAllCoroutines();
  StartCoroutine(ShakeSequence());
}

engine::Task ExtraWords::ShakeSequence() {
  engine::Object* obj = Owner();
  // Five moves of 0.05 s each, about a quarter of a second, ending at offset 0.
  for (float dx : {10.f, -10.f, 10.f, -10.f, 0.f}) {
    engine::Tweens::MoveX(obj, shakeStartX_ + dx, 0.05f);
    co_await engine::WaitSeconds(0.05f);
  }
  // Tweens are stopped first so that none can move the object after x is put back. The current y
  // is kept.
  engine::Tweens::Kill(obj);
  engine::Vec2 p = obj->Transform().AnchoredPosition();
  obj->Transform().SetAnchoredPosition({shakeStartX_, p.y});
  shaking_ = false;
}

void ExtraWords::ShowEffectGetPointQuest() {
  // Quest numbers start at 1, hence the + 1 on the button's type: type 0 becomes quest 1 and uses
  // templates[0]. Anything outside 1 to 4 shows no effect.
  const int quest = activeQuestType                  ? activeQuestType()
                    : MiniQuestButton::IsQuestActive() ? MiniQuestButton::CurrentTypeQuestActive() + 1
                                                       : 0;
  engine::Object* templates[] = {iconQuest1ObjectEffect.Get(), iconQuest2ObjectEffect.Get(),
                                 iconQuest3ObjectEffect.Get(), iconQuest4ObjectEffect.Get()};
  if (quest < 1 || quest > 4) return;
  PlayEffect(templates[quest - 1]);
}

void ExtraWords::ShowEffectGetPointMondayEvent() { PlayEffect(iconMondayEventEffect.Get()); }

void ExtraWords::PlayEffect(engine::Object* effectTemplate) {
  if (!effectTemplate) return;
  // The copy goes to the effect layer if set, else to the controller's main canvas, else to the
  // topmost ancestor of this display.
  engine::Object* parent = effectLayer.Get();
  if (!parent) {
    GameController* gc = GameController::Instance();
    parent = gc ? gc->MainCanvas.Get() : nullptr;
  }
  if (!parent) {
    parent = Owner();
    while (parent->Parent()) parent = parent->Parent();
  }
  engine::Object* effect = engine::Object::Instantiate(*effectTemplate, parent);
  const engine::Vec2 at = Owner()->Transform().WorldPosition();
  effect->Transform().SetWorldPosition(at);
  effect->SetActive(true);
  // The point rises from the display and fades away.
  effect->Transform().SetLocalScale({0.6f, 0.6f});
  engine::Tweens::Scale(effect, 1.1f, 0.25f).SetEase(engine::Ease::OutBack);
  // This move lasts 0.8 s against 0.25 s for the scaling, so its end is what destroys the copy.
  // The weak handle covers a copy that is already gone by then.
  engine::Tweens::MoveWorld(effect, {at.x, at.y - 140}, 0.8f)
      .SetEase(engine::Ease::OutCubic)
      .OnComplete([w = engine::Weak<engine::Object>(effect, effect->LifeWatch())] {
        if (engine::Object* o = w.Get()) engine::Object::Destroy(o);
      });
}

// The purchase setting wins over the other popup choice. The id also decides the cap in
// maxCountExtra.
std::string ExtraWords::PayoutPopupId() {
  if (G::PurchaseToGetCoinBonusWord.indexMode != 0) return "RewardCoinBonusWordV2Purchase";
  return G::NewPopupExtraBonusV2.IsModeB() ? "RewardCoinBonusWordNewV2" : "RewardCoinBonusWordNew";
}

void ExtraWords::ShowPopupExtraWord() {
  std::vector<std::string> words;
  if (GameController* gc = GameController::Instance())
    if (gc->CurrentActiveLevel.levelSaveData) words = gc->CurrentActiveLevel.levelSaveData->foundWordsExtra;
  ShowPopupExtraWord(words);
}

void ExtraWords::ShowPopupExtraWord(const std::vector<std::string>& foundWordsExtra) {
  if (GameController::IsDailyGame) return;
  GameAnalytics::LogEvent("btn_BonusWords");
  Vesk::PopupManager* popups = Vesk::PopupManager::Instance();
  if (!popups) {
    engine::Log::Error("[ExtraWords] No popup manager to open the bonus-word payout");
    return;
  }
  const std::string id = PayoutPopupId();
  // This popup gets neither the words nor the reset callback below.
  if (id == "RewardCoinBonusWordV2Purchase") {
    popups->Show(id);
    return;
  }
  Vesk::ValueList data;
  for (const std::string& w : foundWordsExtra) data.emplace_back(w);
  // The counter is cleared just when the popup's first returned value is "Reset". The display is
  // held weakly because it may be gone when the popup closes; the shared count and bubble record
  // are then reset without it.
  popups->Show(id, data, [self = engine::Weak<ExtraWords>(this, LifeWatch())](bool, const Vesk::ValueList& out) {
    if (out.empty() || out[0].AsString("") != "Reset") return;
    SetCountExtra(0);
    if (ExtraWords* display = self.Get()) {
      display->SetNumExtraWordsFound(0);
      display->ResetIsNeedShow();
    } else {
      Bubble().isNeedShow = false;
      SaveBubble();
    }
  });
}

void ExtraWords::Awake() {
  // Keeps a second Awake from connecting the button twice, which would open the popup twice per
  // tap.
  if (wired_) return;
  wired_ = true;
  if (engine::Button* b = button.Get()) b->onClick.Connect(LifeWatch(), [this] { ShowPopupExtraWord(); });
}

void ExtraWords::OnCloned(const engine::CloneMap& map) {
  extraWordsText.Remap(map);
  extraWordsTextFull.Remap(map);
  iconQuest1ObjectEffect.Remap(map);
  iconQuest2ObjectEffect.Remap(map);
  iconQuest3ObjectEffect.Remap(map);
  iconQuest4ObjectEffect.Remap(map);
  iconMondayEventEffect.Remap(map);
  coinGroup.Remap(map);
  coinAnimation.Remap(map);
  textCoinReward.Remap(map);
  popupBubleIntro.Remap(map);
  introButtonTemp.Remap(map);
  button.Remap(map);
  counterBadge.Remap(map);
  fullBadge.Remap(map);
  effectLayer.Remap(map);
  // Cleared so that the clone's Awake connects its own remapped button.
  wired_ = false;
}

}  // namespace Quillo
