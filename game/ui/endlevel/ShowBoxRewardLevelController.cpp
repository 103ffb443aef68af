/*
 * Runs the level reward box as a single timed coroutine that needs no input. StartEffect clears
 * what an earlier run left, stores type and quantity, places the closed box and starts
 * PlaySequence. That coroutine swaps the box, spawns the burst, shows and grants the reward, then
 * turns to the summary card and cleans up. currentType and currentQuantity are read again at each
 * stage, so they must hold still during a run. The grant falls 2 s into the run, well before the
 * card and the end callback.
 */
#include "game/ui/endlevel/ShowBoxRewardLevelController.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/puzzle/controller/CoinController.h"
#include "game/puzzle/controller/GameController.h"
#include "game/text/LanguagesManager.h"
#include "game/text/LocalizationSheet.h"
#include "game/ui/endlevel/RewardBoxArt.h"

namespace Quillo {
namespace {
void SetActive(engine::Object* o, bool active) {
  if (o) o->SetActive(active);
}

// Pops a display in: from small to full size with a short fade.
void PopIn(engine::Object* o) {
  if (!o) return;
  o->SetActive(true);
  // Starts and ends at fixed scales instead of reading the current one, so a display left half
  // grown by an interrupted run still ends at full size.
  o->Transform().SetLocalScale({0.3f, 0.3f});
  engine::Tweens::Scale(o, 1.f, 0.4f).SetEase(engine::Ease::OutBack);
  // The fade needs a CanvasGroup; one is added on first use if the display has none.
  auto* group = o->GetOrAddComponent<engine::CanvasGroup>();
  group->SetAlpha(0);
  engine::Tweens::Fade(group, 1.f, 0.25f);
}

// Coins are the default branch, so a value other than the two booster kinds is also worded as
// coins.
std::string KindText(TypeRewardLevel type) {
  switch (type) {
    case TypeRewardLevel::BOOSTER_RANDOM: return LanguagesManager::TEXT_REWARDING_POPUP_EFFECT_RANDOM();
    case TypeRewardLevel::BOOSTER_TARGER: return LanguagesManager::TEXT_REWARDING_POPUP_EFFECT_TARGET();
    default: return LanguagesManager::TEXT_REWARDING_POPUP_EFFECT_COIN();
  }
}
}  // namespace

// A restart within the first 2 s drops the earlier reward, since its coroutine stops before the
// grant; later than that, the earlier reward stays granted and the new run adds its own.
void ShowBoxRewardLevelController::StartEffect(TypeRewardLevel type, int quantity) {
  StopAllCoroutines();  // a second start replays the box from the beginning
  DestroyBoxAndEffect();
  currentType = type;
  currentQuantity = quantity;
  const std::string plus = "+" + std::to_string(quantity);
  // Writes the amount, such as "+50", to both the box display and the card display of the given
  // kind. The other kinds keep their old text, which is not seen because their groups stay hidden.
  for (const auto& [kind, first, second] :
       {std::tuple{TypeRewardLevel::COINS, textcoins.Get(), textcoins2.Get()},
        std::tuple{TypeRewardLevel::BOOSTER_RANDOM, textHintRandom.Get(), textHintRandom2.Get()},
        std::tuple{TypeRewardLevel::BOOSTER_TARGER, textHintTarget.Get(), textHintTarget2.Get()}})
    if (kind == type)
      for (engine::Text* t : {first, second})
        if (t) t->SetText(plus);
  // The displays inside the card are not reset here; PlaySequence sets all three before the card
  // pops in.
  for (engine::Object* g : {coinsGroup.Get(), hintRandomGroup.Get(), hintTargetGroup.Get(), popupGroup.Get()})
    SetActive(g, false);
  idIcon += 1;
  idEffect = 2;
  PlaceBox(1);
  isOpened = false;
  StartCoroutine(PlaySequence());
}

// The waits add up to 1.2 + 0.2 + 0.1 + 0.5 + 1.5 + 1.5 = 5 s. kSequenceSeconds states the same
// total, so a changed wait must be carried over there.
engine::Task ShowBoxRewardLevelController::PlaySequence() {
  co_await engine::WaitSeconds(1.2f);
  isOpened = true;
  idEffect = std::clamp(idEffect, 1, 25);
  co_await engine::WaitSeconds(0.2f);
  PlaceBox(2);
  co_await engine::WaitSeconds(0.1f);
  SpawnEffect(idEffect);
  if (engine::Scene* scene = Owner()->GetScene()) RewardBoxArt::ShakeCamera(scene->Root());
  co_await engine::WaitSeconds(0.5f);

  ShowDisplayOf(currentType);
  // The quantity goes into exactly one of the three arguments and the others are 0: 2 target hints
  // become Reward(0, 0, 2).
  switch (currentType) {
    case TypeRewardLevel::COINS: Reward(currentQuantity, 0, 0); break;
    case TypeRewardLevel::BOOSTER_RANDOM: Reward(0, currentQuantity, 0); break;
    case TypeRewardLevel::BOOSTER_TARGER: Reward(0, 0, currentQuantity); break;
  }
  co_await engine::WaitSeconds(1.5f);

  for (engine::Object* g : {coinsGroup.Get(), hintRandomGroup.Get(), hintTargetGroup.Get()}) SetActive(g, false);
  // Chosen while the card is still hidden, so it appears with only the matching display.
  SetActive(coinsGroup2, currentType == TypeRewardLevel::COINS);
  SetActive(hintRandomGroup2, currentType == TypeRewardLevel::BOOSTER_RANDOM);
  SetActive(hintTargetGroup2, currentType == TypeRewardLevel::BOOSTER_TARGER);
  const std::string kind = KindText(currentType);
  if (engine::Text* t = textContent.Get())
    t->SetText(LocalizationSheet::Format(LanguagesManager::TEXT_REWARDING_POPUP_EFFECT(),
                                         {std::to_string(currentQuantity), kind}));
  if (engine::Text* t = textKind.Get()) t->SetText(kind);
  PopIn(popupGroup);
  // Dims the opened box to 35% so that the card stands out; the box itself stays until the cleanup
  // below.
  if (engine::Object* box = Lootbox.Get())
    if (auto* group = box->GetOrAddComponent<engine::CanvasGroup>()) engine::Tweens::Fade(group, 0.35f, 0.4f);
  co_await engine::WaitSeconds(1.5f);

  // Cleanup comes before the callback, which ends the controller's use: the opener unloads the
  // scene there.
  DestroyBoxAndEffect();
  if (OnEndCloseEffect) OnEndCloseEffect();
}

// The arguments are amounts to add, not new totals. hintRandom goes to the Hint1 counter and
// hintTarget to the HintTarget counter; a zero leaves its counter unwritten. An onGrantReward hook
// takes over the entire grant.
void ShowBoxRewardLevelController::Reward(int coins, int hintRandom, int hintTarget) {
  if (onGrantReward) {
    onGrantReward(coins, hintRandom, hintTarget);
    return;
  }
  GameController* game = GameController::Instance();
  if (!game) return;  // outside the game scene nothing is granted
  // The level-reward grant: coins onto the balance (label refreshed), hints onto the free counters.
  game->SetCoins(game->Coins() + coins);
  if (hintRandom) GameController::SetCountingKeyHint1(GameController::CountingKeyHint1() + hintRandom);
  if (hintTarget) GameController::SetCountingKeyHintTarget(GameController::CountingKeyHintTarget() + hintTarget);
  if (CoinController* label = CoinController::Instance()) label->SetCoinsText(game->Coins());
}

// At most one box is current: the old one is destroyed before the new one is made. An index
// outside boxTemplates or an unset entry leaves Lootbox null, and the sequence carries on without
// a box.
void ShowBoxRewardLevelController::PlaceBox(int variant) {
  if (engine::Object* old = Lootbox.Get()) engine::Object::Destroy(old);
  Lootbox = nullptr;
  if (variant < 0 || size_t(variant) >= boxTemplates.size()) return;
  engine::Object* source = boxTemplates[size_t(variant)].Get();
  if (!source) return;
  engine::Object* box = engine::Object::Instantiate(*source, boxAnchor.Get() ? boxAnchor.Get() : Owner());
  box->SetName(variant == 1 ? "LootboxClosed" : "LootboxOpened");
  // Centres the copy on its parent and gives it the template's own size.
  box->Transform().Place({0.5f, 0.5f}, source->Transform().Size());
  box->SetActive(true);
  Lootbox = box;
  DesIconObjs.push_back(box);
  if (variant == 1) RewardBoxArt::PlayClosedIdle(box);
  else RewardBoxArt::PlayOpenedIdle(box);
}

// Maps a number counted from 1 onto the templates. The value 2 set by StartEffect picks entry 1 of
// three, but entry 0 when there is just one; index 0 of three would wrap to entry 2. No templates
// means no burst.
void ShowBoxRewardLevelController::SpawnEffect(int index) {
  if (effectTemplates.empty()) return;
  const int n = int(effectTemplates.size());
  engine::Object* source = effectTemplates[size_t(((index - 1) % n + n) % n)].Get();
  if (!source) return;
  engine::Object* fx = engine::Object::Instantiate(*source, boxAnchor.Get() ? boxAnchor.Get() : Owner());
  fx->SetName("Effect");
  fx->SetActive(true);
  effect = fx;
  DesFxObjs.push_back(fx);
}

void ShowBoxRewardLevelController::ShowDisplayOf(TypeRewardLevel type) {
  switch (type) {
    case TypeRewardLevel::COINS: PopIn(coinsGroup); break;
    case TypeRewardLevel::BOOSTER_RANDOM: PopIn(hintRandomGroup); break;
    case TypeRewardLevel::BOOSTER_TARGER: PopIn(hintTargetGroup); break;
  }
}

// The lists hold every box and burst placed since the last cleanup, while Lootbox and effect name
// just the latest. Both are reset together so no reference outlives its object.
void ShowBoxRewardLevelController::DestroyBoxAndEffect() {
  for (auto* list : {&DesIconObjs, &DesFxObjs}) {
    for (auto& o : *list)
      if (engine::Object* obj = o.Get()) engine::Object::Destroy(obj);
    list->clear();
  }
  Lootbox = nullptr;
  effect = nullptr;
}

// Every UiRef member is remapped for the copy, so a field added to the class needs an entry in the
// loop of its type.
void ShowBoxRewardLevelController::OnCloned(const engine::CloneMap& map) {
  for (auto* list : {&boxTemplates, &effectTemplates, &DesFxObjs, &DesIconObjs})
    for (auto& r : *list) r.Remap(map);
  for (auto* r : {&Lootbox, &effect, &boxAnchor, &coinsGroup, &hintRandomGroup, &hintTargetGroup, &popupGroup,
                  &coinsGroup2, &hintRandomGroup2, &hintTargetGroup2})
    r->Remap(map);
  for (auto* r : {&textcoins, &textHintRandom, &textHintTarget, &textcoins2, &textHintRandom2,
                  &textHintTarget2, &textContent, &textKind})
    r->Remap(map);
}

}  // namespace Quillo
