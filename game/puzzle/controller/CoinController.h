#pragma once
// The coin display: the balance label in the top bar, the word-points label beside it, and the
// coin flights that carry coins from where they were earned into the balance while it counts up.
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/UiRef.h"
#include "game/framework/SingletonComponent.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace Vesk {
class ObjectPool;
}

namespace Quillo {

class CoinController : public SingletonComponent<CoinController> {
  ENGINE_COMPONENT(CoinController)
 public:
  // --- authored (any may be unset) ---
  /// The balance label.
  engine::UiRef<engine::Text> coinsText;
  /// Where flying coins land (the coin icon of the top bar); unset: the visible "CoinIcon".
  engine::UiRef<engine::Object> animateTo;
  /// The layer coins fly in; unset: the topmost ancestor of the landing place.
  engine::UiRef<engine::Object> animationContainer;
  /// One flying coin; unset: a coin emoji made by the display itself.
  engine::UiRef<engine::Object> coinTemplate;
  /// Seconds of one coin's flight, and between two coins' starts.
  float animationDuration = 0.6f;
  float delayBetweenCoins = 0.08f;
  engine::UiRef<engine::Object> plusObj;
  engine::UiRef<engine::Object> tagObj;
  /// The word-points label and its icon.
  engine::UiRef<engine::Text> textPointWord;
  engine::UiRef<engine::Object> iconPointWord;

  /// The word-points icon.
  engine::Object* IconPointWord() const { return iconPointWord.Get(); }

  /// The balance label shows `coins` ("12.345" grouped above 9); remembered as `ShownCoins`.
  void SetCoinsText(int coins);
  /// The label shows `balance` less the coins still flying to it, so a refresh during a flight
  /// (a hint bought meanwhile) neither shows the flying coins early nor drops back when they land.
  void ShowBalance(int balance);
  /// The word-points label shows the lifetime word points.
  void SetTextPoinWord();
  /// The word-points label shows `value`.
  void SetTextPoinWord(int value);
  /// Plays "coins-awarded" and flies one coin from each of `fromRects` to the balance; every coin
  /// but the last leaves the label at `fromCoinAmount`, the last shows `toCoinAmount`. While the
  /// game controller runs, the label follows its balance less the coins still in the air, so
  /// deliveries that overlap, or spending during one, never make the label drop back.
  void AnimateCoins(int fromCoinAmount, int toCoinAmount, const std::vector<engine::Object*>& fromRects);
  /// Flies one pooled coin from `from`'s place to `target` after `startDelay`, label untouched.
  void AnimateObject(engine::Object* from, engine::Object* target, float startDelay);

  /// The value the balance label shows now (-1 before the first SetCoinsText).
  int ShownCoins() const { return shownCoins_; }
  /// Coins in the air now.
  int CoinsInFlight() const { return inFlight_; }
  /// The coins of deliveries whose last coin has not landed yet.
  int PendingCoins() const { return pending_; }

  void Start() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void EnsurePool();
  engine::Object* Target();
  engine::Object* Container(engine::Object* target);
  /// Flies one coin; on landing `landed` runs (also at once when the coin cannot fly).
  void AnimateCoin(engine::Object* from, engine::Object* target, float startDelay, std::function<void()> landed);
  /// The label after a coin of a delivery landed: the live balance less what is still pending,
  /// or `value` without a game controller.
  void ShowLanded(int value);

  std::shared_ptr<engine::Object> ownTemplate_;
  std::shared_ptr<Vesk::ObjectPool> coinPool_;
  engine::Object* poolParent_ = nullptr;
  int shownCoins_ = -1;
  int inFlight_ = 0;
  int pending_ = 0;
};

}  // namespace Quillo
