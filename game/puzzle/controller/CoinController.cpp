/*
 * Shows the coin balance and flies pooled coins into it. `AnimateCoins` books a delivery in
 * `pending_` and starts one flight per source; `AnimateCoin` moves a single coin and runs a
 * callback when it lands. The label shows the balance minus `pending_`, so it rises only when a
 * delivery's last coin arrives. `inFlight_` counts all started coins, including those of
 * `AnimateObject`, and clears `pending_` when it reaches zero.
 */
#include "game/puzzle/controller/CoinController.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/SoundManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/scene/MainGridScene.h"

namespace Quillo {

void CoinController::Start() {
  // The offer tag replaces the shop's plus badge in the tag variant.
  const bool tag = MyRemoteConfigGame::UseTagAngebotAtCoinContainer.IsModeB();
  if (engine::Object* t = tagObj.Get()) t->SetActive(tag);
  if (engine::Object* p = plusObj.Get()) p->SetActive(!tag);
}

// Resetting the pool also expires the weak pointers held by flights still under way, so a late
// landing cannot return a coin to it.
void CoinController::OnDestroy() {
  if (coinPool_) coinPool_->DestroyAllObjects();
  coinPool_.reset();
  SingletonComponent::OnDestroy();
}

// Each `UiRef` field of the class is listed here; a new one needs its own line.
void CoinController::OnCloned(const engine::CloneMap& map) {
  coinsText.Remap(map);
  animateTo.Remap(map);
  animationContainer.Remap(map);
  coinTemplate.Remap(map);
  plusObj.Remap(map);
  tagObj.Remap(map);
  textPointWord.Remap(map);
  iconPointWord.Remap(map);
}

// The value is remembered even without a label, so `ShownCoins` works either way.
void CoinController::SetCoinsText(int coins) {
  shownCoins_ = coins;
  if (engine::Text* t = coinsText.Get()) t->SetText(MainGrid::FormatNumber(coins));
}

void CoinController::ShowBalance(int balance) { SetCoinsText(balance - pending_); }

// A running game controller takes precedence, and `value` is then ignored.
void CoinController::ShowLanded(int value) {
  const GameController* gc = GameController::Instance();
  if (gc) ShowBalance(gc->Coins());
  else SetCoinsText(value);
}

void CoinController::SetTextPoinWord() { SetTextPoinWord(GameController::CountPointMainAndBonusWordInGame()); }

void CoinController::SetTextPoinWord(int value) {
  if (engine::Text* t = textPointWord.Get()) t->SetText(MainGrid::FormatNumber(value));
}

engine::Object* CoinController::Target() {
  if (engine::Object* t = animateTo.Get()) return t;
  return engine::UiTree::FindVisibleByName("CoinIcon");
}

engine::Object* CoinController::Container(engine::Object* target) {
  if (engine::Object* c = animationContainer.Get()) return c;
  // Climbs until the parent is the root and returns the root's direct child: for root > panel >
  // bar > icon, that is the panel. A null target gives null, which `AnimateCoin` handles.
  engine::Object* top = target;
  while (top && top->Parent() && top->Parent()->Parent()) top = top->Parent();
  return top;
}

// The pool is built on first use. A template made here is held in `ownTemplate_`, because the pool
// is handed only a raw pointer.
void CoinController::EnsurePool() {
  if (coinPool_) return;
  const engine::Object* source = coinTemplate.Get();
  if (!source) {
    // A plain coin emoji: the look of the coin in the top bar.
    ownTemplate_ = std::shared_ptr<engine::Object>(engine::Object::Create("FlyingCoin"));
    ownTemplate_->Transform().SetSizeDelta({80, 80});
    auto* emoji = ownTemplate_->AddComponent<engine::EmojiImage>();
    emoji->emoji = "\xF0\x9F\xAA\x99";
    emoji->raycastTarget = false;
    source = ownTemplate_.get();
  }
  coinPool_ = std::make_shared<Vesk::ObjectPool>(source, 1, Owner());
}

void CoinController::AnimateCoins(int fromCoinAmount, int toCoinAmount, const std::vector<engine::Object*>& fromRects) {
  if (Vesk::SoundManager* sound = Vesk::SoundManager::Instance()) sound->Play("coins-awarded");
  engine::Object* target = Target();
  const int n = int(fromRects.size());
  if (n == 0 || !target) {
    ShowLanded(toCoinAmount);
    return;
  }
  const int delivered = toCoinAmount - fromCoinAmount;
  // Booked before the first flight, since a coin that cannot fly lands at once. Going from 100 to
  // 110 with the balance already at 110, the label stays at 100 until the last coin releases the
  // 10.
  pending_ += delivered;
  for (int i = 0; i < n; ++i) {
    // Whole-number division: only the last coin moves the label off the old balance.
    const bool last = i == n - 1;
    const int value = last ? toCoinAmount : fromCoinAmount;
    // Coin i starts i delays after the first and all fly equally long, so the last listed lands
    // last: with the default timings, the third starts at 0.16 s and lands at 0.76 s.
    AnimateCoin(fromRects[size_t(i)], target, delayBetweenCoins * float(i), [this, last, delivered, value] {
      if (last) pending_ -= delivered;
      ShowLanded(value);
    });
  }
}

void CoinController::AnimateObject(engine::Object* from, engine::Object* target, float startDelay) {
  if (target) AnimateCoin(from, target, startDelay, {});
}

void CoinController::AnimateCoin(engine::Object* from, engine::Object* target, float startDelay,
                                 std::function<void()> landed) {
  engine::Object* container = Container(target);
  if (!from || !container) {
    // The callback still runs for a null source, otherwise a delivery whose last coin cannot fly
    // would stay subtracted from the label.
    if (landed) landed();
    return;
  }
  EnsurePool();
  engine::Object* coin = coinPool_->GetObject(container);
  // A pooled coin may have flown before, so old tweens are stopped and its scale, size and
  // position are set anew from the source.
  engine::Tweens::Kill(coin);
  coin->Transform().SetLocalScale(from->Transform().LocalScale());
  coin->Transform().SetSizeDelta(from->Transform().Size());
  coin->Transform().SetWorldPosition(from->Transform().WorldPosition());
  ++inFlight_;
  std::weak_ptr<char> life = LifeWatch();
  std::weak_ptr<Vesk::ObjectPool> pool = coinPool_;
  // Checks `life` before touching any member, because the tween can finish after this component is
  // gone.
  auto land = [this, life, pool, coin, landed] {
    if (life.expired()) return;
    --inFlight_;
    if (landed) landed();
    if (inFlight_ == 0) pending_ = 0;  // every delivery has landed: nothing is owed any more
    // The target is looked up again on landing instead of reusing the pointer from the start of
    // the flight.
    if (engine::Object* icon = Target()) engine::Tweens::PunchScale(icon, 0.2f, 0.25f, 6, 0.5f);
    if (auto p = pool.lock()) p->ReturnObjectToPool(coin);
  };
  const float d = animationDuration;
  // All three tweens share delay and duration, so they end together. Only the size tween carries
  // `land`, which must run once per coin to keep `inFlight_` right.
  engine::Tweens::MoveWorld(coin, target->Transform().WorldPosition(), d).SetDelay(startDelay).SetEase(engine::Ease::OutQuad);
  engine::Tweens::Scale(coin, 1.f, d).SetDelay(startDelay).SetEase(engine::Ease::OutQuad);
  engine::Tweens::Size(coin, target->Transform().Size(), d)
      .SetDelay(startDelay)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete(land);
}

}  // namespace Quillo
